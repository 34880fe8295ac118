/*
 * Tests the capsule delivery, from turning the dial to steering the capsule down to its target
 * through gusts of wind. The fixture plays by touch and has shortcuts that finish the dial and
 * still the wind, for tests that need exact positions. The wind force and the engine stage are
 * static, so they outlive a scene; tests set them beforehand or compare them across a visit. The
 * engine and animation tests build a single component from a short scene text and leave the rest
 * of the game out.
 */
#include <gmock/gmock.h>

#include "dayflow/flow/scenes_fsm.h"
#include "delivery/capsule/capsule.h"
#include "delivery/capsule/controls.h"
#include "delivery/capsule/game_flow.h"
#include "delivery/capsule/movers.h"
#include "delivery/capsule/panels.h"
#include "delivery/capsule/wind.h"
#include "engine/animation/track_player.h"
#include "engine/application.h"
#include "playtest/child/child.h"
#include "services/audio/audio_controller.h"
#include "services/scenes/scene_loader.h"
#include "support/game.h"

namespace {

using namespace Minigame1_3;
using playtest::ScreenPointOf;

constexpr const char* SceneName = "QuadcopterDelivery3House_2";

class CapsuleDrop : public support::Game {
public:
    explicit CapsuleDrop(int age, std::uint64_t seed = 1) : Game({.scene = SceneName, .age = age, .seed = seed}) {
        RunFor(1.5);
    }

    // Ends the dial part by raising its event, then waits for the steering part to take over.
    // Tests that steer or set the wind call this first.
    void SkipTheDial() {
        EventsManager::WrapComplete();
        RunFor(1.2);
    }
    // The tween is killed before the force is zeroed, since a running tween would write its own
    // value over the zero on a later step.
    void StillTheWind() {
        (*WindManager::Instance)->changeWindForceTween.Kill();
        *WindManager::windForce = 0;
    }
    // The game runs between press and release, so the button is really held. The last Step lets
    // the release take effect before the caller reads any state.
    void Hold(const char* button, double seconds) {
        playtest::Press(ScreenPointOf(Find(button)));
        RunFor(seconds);
        playtest::Release();
        Step();
    }
    /// One stroke round the dial, through these angles.
    void Stroke(const std::vector<float>& angles) {
        const Vec3 centre = (*ObjectRotateManager::Instance)->Owner().Position();
        // The reference matters: the address of the element tells the first angle, which presses,
        // from the later ones, which move. A copy would have an address of its own, and the stroke
        // would start without a press.
        for (const float& angle : angles) {
            // The touch is 1.5 units from the centre. Angle 0 lies to the right and angles grow
            // anticlockwise, so 90 is straight above.
            const Vec2 point = ScreenPointOf(centre + Quat::AboutZ(angle) * Vec3(1.5f, 0));
            (&angle == angles.data() ? playtest::Press : playtest::Move)(point);
            Step();
        }
        playtest::Release();
        Step();
    }

    static Vec3 CapsulePlace() { return (*Capsule::Instance)->GetPosition(); }
};

class CapsuleDropPlaythrough : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CapsuleDropPlaythrough, EndsOnceOnEachOfTwoVisits) {
    const auto [age, seed] = GetParam();
    CapsuleDrop game(age, seed);
    game.AddPlayer(playtest::Child());
    ASSERT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 60));
    EXPECT_CLOSE(game.CapsulePlace().XY(), Find("Target")->Position().XY(), 0.05f);
    EXPECT_FALSE(AudioController::IsSoundPlaying("Motor"));
    EXPECT_EQ(Prefs().GetInt("SkipQuadcopterDeliveryIntro"), 1);

    // Both conditions are needed: the capsule has to be gone with its scene, and the loader has to
    // be idle before another load is asked for.
    ASSERT_TRUE(game.RunUntil([] { return !*Capsule::Instance && !KUZ::SceneLoader::IsLoadingLevel(); }, 10));
    // Read once the scene is gone and compared after the next one has loaded, so a tween still at
    // work in between would show as a changed value.
    const float windLeftBehind = *WindManager::windForce;
    ScenesFSM::LoadScene(KUZ::Scenes::QuadcopterDelivery3House_2);
    ASSERT_TRUE(game.RunUntilScene(SceneName, 10));
    EXPECT_EQ(*WindManager::windForce, windLeftBehind) << "the wind blew on after its scene";
    // Loading the scene again must not end a task by itself; the second end has to be earned by
    // playing.
    EXPECT_EQ(game.TasksEnded(), 1);
    EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 2; }, 60));
}

// Combine pairs each age with each seed, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Ages, CapsuleDropPlaythrough, testing::Combine(testing::Values(2, 5), testing::Values(1, 2)));

TEST(CapsuleDrop, OnlyClockwiseTurnsFillTheBarAndTheFirstSilencesTheVoice) {
    CapsuleDrop game(5);
    const auto bar = FindComponent<FirstPart::ProgressPanel>();
    // The turns are 50, 20 and 80 degrees. As plain numbers, 350 to 10 is a drop of 340, and that
    // must not pass for a clockwise turn.
    game.Stroke({300, 350, 10, 90});  // anticlockwise, across 0 degrees
    // Crosses 0 degrees in the other direction, and is expected to leave the bar empty as well.
    game.Stroke({10, 350});
    EXPECT_EQ(bar->progressImage->fillAmount, 0);
    EXPECT_TRUE(AudioController::IsSoundPlaying("uv-zq-99"));

    // The clockwise parts are 270 to 180 and 200 to 110, together 180 degrees or half a turn. The
    // 20 degrees back between them are not subtracted, hence the 0.5 below.
    game.Stroke({270, 180, 200, 110});
    EXPECT_NEAR(bar->progressImage->fillAmount, 0.5f / bar->nmbrOfNeedRotations, 0.005f);
    EXPECT_FALSE(AudioController::IsSoundPlaying("uv-zq-99"));
}

TEST(CapsuleDrop, TheDescentAndItsBarWaitWhileTheCapsuleIsOffTarget) {
    CapsuleDrop game(5);
    game.SkipTheDial();
    // A gust would push the capsule sideways and spoil the comparison of positions.
    game.StillTheWind();
    const auto fill = FindComponent<SecondPart::ProgressPanel>()->progressImage;

    game.Hold("RightButton", 1);
    // Lets the sideways motion die down, so that the place read next is one of rest.
    game.RunFor(0.5);
    const Vec3 waitingAt = game.CapsulePlace();
    const float filled = fill->fillAmount;
    ASSERT_GT(waitingAt.x, 2);
    game.RunFor(2);
    EXPECT_CLOSE(game.CapsulePlace(), waitingAt, 0.01f);
    EXPECT_EQ(fill->fillAmount, filled);
    // The capsule is off to the right, so the active button is the one that leads back.
    EXPECT_TRUE(Find("LeftButton")->Get<Animator>()->GetBool("isActive"));
    EXPECT_FALSE(Find("RightButton")->Get<Animator>()->GetBool("isActive"));

    game.Hold("LeftButton", 1);
    EXPECT_LT(game.CapsulePlace().y, waitingAt.y - 0.05f);
    EXPECT_GT(fill->fillAmount, filled);
}

TEST(CapsuleDrop, NoPressingGetsPastABorderOrLeavesAFlameBurning) {
    CapsuleDrop game(5);
    game.SkipTheDial();
    game.StillTheWind();
    // Short presses add up to 6 seconds of thrust, with the border checked after each. The long
    // press that follows covers a button held down at the border.
    for (int press = 0; press < 40; ++press) {
        game.Hold("RightButton", 0.15);
        ASSERT_LT(game.CapsulePlace().x, 4);
    }
    game.RunFor(1);
    game.Hold("RightButton", 2);
    for (const auto& fire : (*Capsule::Instance)->smalFires) EXPECT_FALSE(fire->IsPlaying());
}

TEST(CapsuleDrop, OnlyTheOlderChildHasToSteer) {
    for (const int age : {2, 5}) {
        CapsuleDrop game(age);
        game.SkipTheDial();
        // One second more than the descent takes. At age 2 the capsule lands in that time
        // untouched; at age 5, with no button pressed, it must not.
        const float descent = (*PlayGroundManager::Instance)->DecreaseTime();
        EXPECT_EQ(game.RunUntil([] { return *Capsule::isLanging; }, descent + 1), age == 2);
    }
}

TEST(CapsuleDrop, TheGaugeLeavesAndBranchesShowTheGustsSide) {
    CapsuleDrop game(5);
    game.SkipTheDial();
    const auto wind = *WindManager::Instance;
    const auto gauge = *WindPanel::Instance;
    for (const auto [side, sign] : {std::pair(MoveDirection::Left, -1), std::pair(MoveDirection::Right, 1)}) {
        // Each side starts from no force, so nothing of the gust before it counts in the readings.
        game.StillTheWind();
        wind->SetWindType(side, sign);
        // Stops 0.1 seconds short of the full transition, when the gauge is nearly full and the
        // gust has not begun to recede.
        game.RunFor(wind->transitionsWindForceTime - 0.1);
        // The index is 0 or 1, so 1 - shown is the opposite side.
        const std::size_t shown = IndexOf(side);
        EXPECT_GT(gauge->windForceTimeImages[shown]->fillAmount, 0.9f);
        EXPECT_EQ(gauge->windForceTimeImages[1 - shown]->fillAmount, 0);
        EXPECT_TRUE(gauge->windDirectionImages[shown]->IsActive());
        EXPECT_FALSE(gauge->windDirectionImages[1 - shown]->IsActive());
        // Multiplying by the sign lets one check serve both sides: a force of -3 in a left gust
        // becomes 3. The plant's angle has the opposite sign to the wind, so a right gust turns it
        // below -4 degrees.
        EXPECT_GT(Find("Leaves1")->Get<ParticleEmitter>()->force.x * sign, 1);
        EXPECT_LT(DeltaAngle(0, Find("Plant1")->EulerAngles().z) * sign, -4);
    }
    game.RunFor(1.5);
    EXPECT_NEAR(DeltaAngle(0, Find("Plant1")->EulerAngles().z), 0, 3) << "at rest while the gust recedes";
}

TEST(CapsuleDrop, TheSpareEngineStepsThroughItsPowersAndStopsAtEitherEnd) {
    using Stage = CapsuleEngineController::EngineStage;
    support::Game game;
    *CapsuleEngineController::currentEngineStage = Stage::MaxPower;
    const auto engine = game.Build("[{name: Engine, CapsuleEngineController: {enginePowerParameters: [0, 1.5, 3, 6]}}]")
                            ->Get<CapsuleEngineController>();
    // The stage was set to MaxPower before the engine was built and, being static, would keep that
    // value. Finding NoPower after one step shows that the start resets it.
    game.Step();
    EXPECT_EQ(*CapsuleEngineController::currentEngineStage, Stage::NoPower) << "each visit starts without power";

    EventsManager::ControlButtonPress(engine, MoveDirection::Left);
    EventsManager::ControlButtonUp(engine, MoveDirection::Left);
    EXPECT_EQ(*CapsuleEngineController::currentEngineStage, Stage::NoPower) << "the buttons do not drive it";

    // Pointers to members let one table mix both directions. It calls NextStage once more at
    // MaxPower and PreviousStage once more at NoPower, to show that the ends hold and do not wrap.
    // The powers are those listed in the scene text, by stage.
    const auto next = &CapsuleEngineController::NextStage, back = &CapsuleEngineController::PreviousStage;
    const std::vector<std::tuple<void (CapsuleEngineController::*)(), Stage, float>> steps = {
        {next, Stage::LowPower, 1.5f}, {next, Stage::MiddlePower, 3}, {next, Stage::MaxPower, 6},
        {next, Stage::MaxPower, 6},    {back, Stage::MiddlePower, 3}, {back, Stage::LowPower, 1.5f},
        {back, Stage::NoPower, 0},     {back, Stage::NoPower, 0},
    };
    for (const auto& [step, stage, power] : steps) {
        (engine.Get()->*step)();
        EXPECT_EQ(*CapsuleEngineController::currentEngineStage, stage);
        EXPECT_EQ(*CapsuleEngineController::curentEnginePowerParameter, power);
    }
}

TEST(CapsuleDrop, TheCapsulesAnimationCallsBackOnceAfterOnePassAndAtOnceWhenItIsMissing) {
    using Animations = CapsuleAnimationController::CapsuleAnimations;
    support::Game game;
    const auto capsule = game.Build(R"(
- name: Capsule
  TrackPlayer: {clips: {Flying: {length: 1, y: [0, 0.2, 0]}, Landing: {length: 0.5, y: [0, -1]}}}
  CapsuleAnimationController: {capsuleAnimation: .}
)")
                             ->Get<CapsuleAnimationController>();
    EXPECT_EQ(*CapsuleAnimationController::Instance, capsule);
    int calls = 0;
    // The clip lasts 1 second, so there must be no call at 0.9 and one by 1.1, even though the
    // clip goes on looping.
    capsule->SetAnimation(Animations::Flying, true, Unowned([&] { ++calls; }));
    const auto flying = capsule->capsuleAnimation->Current(0);
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->Name(), "Flying");
    EXPECT_TRUE(flying->loop);
    game.RunFor(0.9);
    EXPECT_EQ(calls, 0);
    game.RunFor(0.2);
    EXPECT_EQ(calls, 1);
    game.RunFor(2);
    EXPECT_EQ(calls, 1) << "not again at the end of every loop";

    capsule->SetAnimation(Animations::Landing, false);
    EXPECT_FALSE(capsule->capsuleAnimation->Current(0)->loop);

    // With time stopped, a wait in scaled time would not run out, so the call has to come without
    // one. The scene text has no IdleLanding clip, which is why an error is expected too.
    Time::SetScale(0);
    capsule->SetAnimation(Animations::IdleLanding, false, Unowned([&] { ++calls; }));
    game.RunFor(0.1);
    EXPECT_EQ(calls, 2) << "a missing animation lasts no time";
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("IdleLanding")));
}

}  // namespace
