// The shipped characters and the hint hand. With BLUVO_TEST_SHOTS set, these also draw sheets to look at.
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/track_player.h"
#include "engine/core/resources.h"
#include "support/game.h"

namespace {

// Takes a template path such as Characters/Tavi or FingerTutorial/Hand. `place` sets only x and y,
// and one scale is used for all three axes so the proportions hold.
Ref<SceneObject> Stand(const std::string& character, Vec2 place, float scale = 1) {
    const auto object = Instantiate(LoadTemplate(character));
    object->SetPositionXY(place);
    object->SetLocalScale(Vec3::All(scale));
    return object;
}

class Cast : public testing::Test {
protected:
    // The constructor body runs after the member `game` is built, so there is already a camera to
    // find.
    Cast() { FindComponent<Camera>()->background = Color::Hex(0xFCEED8); }

    support::Game game;
};

TEST_F(Cast, EveryCharacterPlaysTheStatesThatScenesAskFor) {
    const auto names = Resources::List("Characters", ".yaml");
    std::vector<Ref<Animator>> animators;
    for (const std::string& name : names) {
        // Seven characters stand in a row, counted by the animators gathered so far. The division
        // is done on whole numbers before the cast: the ninth character sees a size of 8, gets row
        // 1 and column 1, and stands at x -4.4, y -4.7.
        const auto row = static_cast<float>(animators.size() / 7), column = static_cast<float>(animators.size() % 7);
        const auto character = Stand(name, {-6.8f + 2.4f * column, 0.2f - 4.9f * row}, 0.66f);
        EXPECT_TRUE(character->FindInSubtree("Ruka_2")) << name;
        animators.push_back(character->Child(0)->Get<Animator>());
    }
    for (const char* state : {"Idle0(IdleType==0)", "Waving_Loop", "JoyJumping", "Checking", "Box_1", "Box_2",
                              "Dialogue", "Dialogue_Post", "Dialogue_Post_End", "talking", "walk_footOUT"}) {
        for (const auto& animator : animators) animator->Play(state);
        game.RunFor(0.4);
        // After 0.4 s the state asked for must still be the current one, so a state that hands
        // over to another sooner than that fails too.
        for (const auto& animator : animators) EXPECT_EQ(animator->CurrentState().name, state);
        game.Snap(std::string("cast_") + state);
    }
}

// Moves each walker by hand at a steady pace and records the world x of its front sole through one
// half cycle. The foot can stand still at both paces only if the leg's swing keeps in step with
// the distance covered.
TEST_F(Cast, APlantedFootStaysWhereItIsInEveryGaitAtAnyPaceAndSize) {
    // Each gait is asked for by one more parameter beside `Walking`.
    struct Gait {
        const char* state;
        // The plain gait names `Walking` itself here, as it needs no second parameter.
        const char* parameter;
        float value;
    };
    for (const std::string& name : Resources::List("Characters", ".yaml")) {
        for (const auto [state, parameter, value] :
             {Gait{"Walk", "Walking", 1}, {"WalkWithBox", "box", 1}, {"WalkWithCart", "WalkType", 2}}) {
            for (const auto [pace, scale] : {std::pair{1.3f, 1.0f}, {3.0f, 0.7f}}) {
                const auto walker = Stand(name, {}, scale);
                const auto animator = walker->GetInChildren<Animator>();
                const auto leg = walker->FindInSubtree("leg_front");
                // The height of the leg's pivot serves as the leg's length: with a pivot at y 0.8
                // the sole is the point (0, -0.8, 0) in the leg's own space. `ToWorld` then
                // includes both the swing and the walker's scale.
                const Vec3 sole(0, -leg->LocalPosition().y, 0);
                // The gait's parameter is set before `Walking`, so that it is already in place
                // when the walk is asked for.
                animator->SetFloat(parameter, value);
                animator->SetBool("Walking", true);
                // These starting values make a gait that was never sampled fail: the two would
                // then lie 2000 apart.
                float least = 1000, most = -1000;
                do {
                    walker->MoveBy({pace * support::Game::FrameSeconds, 0, 0});
                    game.Step();
                    const AnimatorState now = animator->CurrentState();
                    // Samples only the first half of the second cycle: 1.2 counts, while 0.8 and
                    // 1.7 do not. This keeps the start of the walk out of the measurement. In a
                    // do-while loop `continue` still tests the condition, so a walker in the wrong
                    // state also stops at x 6.
                    if (!now.IsName(state) || now.normalizedTime < 1 || now.normalizedTime > 1.5f) continue;
                    least = std::min(least, leg->ToWorld(sole).x);
                    most = std::max(most, leg->ToWorld(sole).x);
                } while (walker->Position().x < 6);
                EXPECT_NEAR(most, least, 0.04f) << name << " in " << state << " at " << pace;
                walker->DestroyImmediate();
            }
        }
    }
}

// Compares each curve's value at time 0 with its value at the clip's full length, component by
// component, since a difference would show as a jump on every repeat.
TEST_F(Cast, LoopingStatesEndWhereTheyBegin) {
    const StateMachine machine(Resources::LoadData("Characters/Cast", ".anim"));
    for (const auto& state : machine.states) {
        if (!state.clip->loop) continue;
        for (const Curve& curve : state.clip->curves) {
            // A stepped curve changes by jumps anyway, so a different last value is no fault in
            // it.
            if (curve.stepped) continue;
            const CurveValue start = curve.At(0), end = curve.At(state.clip->length);
            for (std::size_t i = 0; i < start.size(); ++i) {
                EXPECT_NEAR(start[i], end[i], 0.01f)
                    << state.clip->name << " " << machine.channels[curve.channel].name << " jumps at its seam";
            }
        }
    }
}

TEST_F(Cast, OnThePhoneAPawReachesTheHead) {
    // A raised paw that stops short of the head reads as a wave. How far the eyes lie from the near ear gives the
    // head's size.
    for (const std::string& name : Resources::List("Characters", ".yaml")) {
        const auto caller = Stand(name, {});
        const auto animator = caller->GetInChildren<Animator>();
        animator->SetBool("isCallAnswer", true);
        game.RunFor(1.5);
        // Stops the test here, because the distances below mean nothing in another pose.
        ASSERT_EQ(animator->CurrentState().name, "OnThePhone") << name;
        const auto bent = caller->FindInSubtree("arm_phone");
        // Not every character needs an `arm_phone`; without one the plain front arm has to be the
        // visible one.
        const bool isBent = bent && bent->IsActive();
        EXPECT_NE(isBent, caller->FindInSubtree("arm_front")->IsActive()) << name << " shows one near arm";
        // The paw is taken from the arm that is showing, as the hidden one says nothing about the
        // picture.
        const Vec3 paw = caller->FindInSubtree(isBent ? "paw_phone" : "hand")->Position();
        const Vec3 eyes = caller->FindInSubtree("eyes_open")->Position();
        const Vec3 ear = caller->FindInSubtree("ear_front")->Position();
        // The limit grows with the head: if ear and eyes are 0.4 apart, the paw may be up to 0.58
        // from the eyes.
        EXPECT_LT(Distance(paw, eyes), 1.45f * Distance(ear, eyes)) << name;
        EXPECT_LT(paw.x, eyes.x) << name << " covers the face";
        caller->DestroyImmediate();
    }
}

// Talking begins first and walking joins it, so the leg has to blend from rest into its swing
// while the mouth keeps changing.
TEST_F(Cast, TaviBlendsIntoAWalkWhileHerMouthTalks) {
    const auto tavi = Stand("Characters/Tavi", {});
    const auto animator = tavi->GetInChildren<Animator>();
    const auto leg = tavi->FindInSubtree("leg_front"), mouth = tavi->FindInSubtree("mouth_smile");
    animator->SetBool("Talking", true);
    game.RunFor(0.5);
    animator->SetBool("Walking", true);
    float widest = 0;
    int mouthChanges = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const Quat before = leg->LocalRotation();
        const bool smiled = mouth->IsActive();
        game.Step();
        EXPECT_LT(AngleBetween(before, leg->LocalRotation()), 10) << "a jerk in frame " << frame;
        // The angle is measured from the unrotated pose. It proves that the leg really swings,
        // since a still leg would pass the jerk check above.
        widest = std::max(widest, AngleBetween({}, leg->LocalRotation()));
        // Adds one whenever the smile appears or disappears within this frame.
        mouthChanges += smiled != mouth->IsActive();
    }
    EXPECT_GT(widest, 25);
    EXPECT_GE(mouthChanges, 4);
    animator->SetBool("Talking", false);
    game.RunFor(0.3);
    EXPECT_TRUE(mouth->IsActive());
}

// Lays out one state as eight copies, each frozen an eighth of the clip further on. Copy 4 has
// share 0.5 and stands at x 1.2.
TEST_F(Cast, FilmStripsHoldTheirFramesAtSpeedZero) {
    for (const std::string state : {"walk_footOUT", "talking", "Wave", "JoyJumping", "Box_1"}) {
        std::vector<Ref<SceneObject>> frames;
        for (int i = 0; i < 8; ++i) {
            const float share = static_cast<float>(i) / 8;
            const auto tavi = frames.emplace_back(Stand("Characters/Tavi", {-7.5f + 17.4f * share, -1.6f}, 0.66f));
            const auto animator = tavi->GetInChildren<Animator>();
            // With speed 0 the time given to `Play` must still be there after the game has run,
            // which the check on copy 4 confirms.
            animator->speed = 0;
            animator->Play(state, 0, share);
            // Only the box state gets a parcel, hung on a part of the character so that it follows
            // the pose.
            if (state != "Box_1") continue;
            game.Build("[{name: parcel, scale: 0.7, Sprite: {picture: parcels/parcel1, order: 17}}]")
                ->SetParent(tavi->FindInSubtree("Ruka_2"), false);
        }
        game.RunFor(0.1);
        EXPECT_FLOAT_EQ(frames[4]->GetInChildren<Animator>()->CurrentState().normalizedTime, 0.5f);
        game.Snap("strip_" + state);
        for (const auto& frame : frames) frame->DestroyImmediate();
    }
}

TEST_F(Cast, TheHintHandTouchesItsPlaceInATap) {
    const auto player = Stand("FingerTutorial/Hand", {2, 1})->Get<TrackPlayer>();
    player->Play(0, "Tap", true);
    // The ripple's appearance marks the moment of touch, and the position is checked right then,
    // before the hand moves on.
    ASSERT_TRUE(game.RunUntil([] { return bool(Find("ripple")); }, 1));
    EXPECT_CLOSE(Find("press")->Position(), Vec3(2, 1, 0), 0.01f);
    game.RunFor(0.15);
    game.Snap("hand");
}

}  // namespace
