/*
 * Starts tweens on one object, steps the engine a fixed number of frames and compares the
 * position, scale, angle or colour that results, along with the order of the callbacks. Tests
 * chain a tween's settings before the first step, because the frames that follow are what make it
 * run. Callbacks append words to a list shared through the fixture, so a missing, repeated or
 * misplaced call shows up as a different list.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/script.h"
#include "support/bench.h"

namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    // The word is copied into the callback, but the list is reached through this fixture, so the
    // result must not run after the test is gone.
    Callback<> Note(std::string what) {
        return Unowned([this, what] { notes.push_back(what); });
    }
    // Linear, so that an expected value is a plain share of the distance: a quarter of the way to
    // 4 is 1.
    Tween Slide(float x, float seconds) { return Tween::MoveXTo(box, x, seconds).SetEase(Ease::Linear); }
    // Advances sixty frames to the second, so 0.75 is 45 steps. Rounding keeps a product just
    // under a whole number from losing a frame.
    float XAfter(double seconds) {
        for (int frames = RoundToInt(static_cast<float>(seconds * 60)); frames > 0; --frames) bench.Step();
        return box->Position().x;
    }

    // Members are built in this order and destroyed in reverse: the list outlives callbacks the
    // engine still holds, and the engine runs before the box is created.
    std::vector<std::string> notes;
    support::Bench bench;
    Ref<SceneObject> box = CreateObject("box");
};

TEST(Ease, FollowsTheStandardCurvesWithoutJumps) {
    // Values worked from the curves, such as 1 - 0.5 * 0.5 = 0.75 for OutQuad and 4 * 0.25^3 =
    // 0.0625 for InOutCubic. The Back and Elastic samples lie outside 0 to 1, so clamping the
    // result would fail.
    const std::tuple<Ease, float, float> samples[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InSine, 0.5f, 0.2929f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},  {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InOutBounce, 0.75f, 0.8828f},
    };
    for (const auto& [ease, at, expected] : samples) EXPECT_NEAR(Eased(ease, at), expected, 1e-3) << EnumName(ease);
    for (const auto& [ease, name] : EnumEntries<Ease>()) {
        // A change of at most 0.03 for a step of 0.001 allows steep curves but catches a break
        // where two pieces of a curve meet.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03) << name;
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndOverlapsOthersOnAnInactiveObject) {
    box->SetActive(false);
    Tween::MoveXTo(box, 6, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Tween::MoveYTo(box, 3, 1);
    // Moved after the tween was made but before its delay ends. Half a second into the move the
    // default ease has covered 0.75 of the way, so x is 2 + 4 * 0.75 = 5; a start taken at
    // creation would give 4.5.
    box->SetPosition({2, 0});
    EXPECT_NEAR(XAfter(1), 5, 1e-3);
    EXPECT_THAT(notes, ElementsAre("start"));
    XAfter(0.5);
    EXPECT_EQ(box->Position(), Vec3(6, 3));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// Each one-axis and relative form changes its own channel, in the parent's frame, and leaves the rest alone.
TEST_F(TweenTest, EachOneAxisOrRelativeFormMovesOnlyWhatItNames) {
    const auto parent = CreateObject("parent");
    // The offset and the doubled scale set local and world numbers apart: a local x of 2.5 is 5 +
    // 2 * 2.5 = 10 in the world.
    parent->SetPosition({5, 1, 0});
    parent->SetLocalScale(Vec3::All(2));
    box->SetParent(parent, false);
    struct Case {
        const char* name;
        std::function<Tween()> start;
        Vec3 halfway;
        Vec3 end;
        // A pointer to the getter lets one loop check both positions and scales.
        Vec3 (SceneObject::*read)() const;
    };
    const Vec3 place(0.5f, -0.5f, 0), size(1.5f, 1.5f, 1);
    const Case cases[] = {
        {"LocalMoveXTo",
         [&] { return Tween::LocalMoveXTo(box, 2.5f, 1); },
         {1.5f, -0.5f, 0},
         {2.5f, -0.5f, 0},
         &SceneObject::LocalPosition},
        {"LocalMoveYTo",
         [&] { return Tween::LocalMoveYTo(box, 1.5f, 1); },
         {0.5f, 0.5f, 0},
         {0.5f, 1.5f, 0},
         &SceneObject::LocalPosition},
        {"LocalMoveBy",
         [&] { return Tween::LocalMoveBy(box, {1, 2, 0}, 1); },
         {1, 0.5f, 0},
         {1.5f, 1.5f, 0},
         &SceneObject::LocalPosition},
        {"ScaleXTo",
         [&] { return Tween::ScaleXTo(box, 2.5f, 1); },
         {2, 1.5f, 1},
         {2.5f, 1.5f, 1},
         &SceneObject::LocalScale},
        {"ScaleYTo",
         [&] { return Tween::ScaleYTo(box, 0.5f, 1); },
         {1.5f, 1, 1},
         {1.5f, 0.5f, 1},
         &SceneObject::LocalScale},
    };
    for (const Case& c : cases) {
        // Both are put back before the tween starts, since the case before has changed one of
        // them.
        box->SetLocalPosition(place);
        box->SetLocalScale(size);
        c.start().SetEase(Ease::Linear);
        XAfter(0.5);
        EXPECT_CLOSE(((*box).*c.read)(), c.halfway, 0.02f) << c.name;
        // Runs past the full second, so the tween has finished and the end value can be held to a
        // tighter tolerance.
        XAfter(0.6);
        EXPECT_CLOSE(((*box).*c.read)(), c.end, 0.001f) << c.name;
    }
}

TEST_F(TweenTest, LoopsRestartSwingBackOrGoOn) {
    // After 1.25 seconds the second cycle is a quarter done: Restart is at 0 + 1, Yoyo at 4 - 1
    // and Incremental at 4 + 1.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondCycle, atEnd] : cases) {
        box->SetPosition({});
        notes.clear();
        Slide(4, 1).SetLoops(2, type).OnStepComplete(Note("cycle")).OnComplete(Note("end"));
        EXPECT_NEAR(XAfter(1.25), inSecondCycle, 1e-3);
        EXPECT_EQ(XAfter(0.75), atEnd);
        EXPECT_THAT(notes, ElementsAre("cycle", "cycle", "end"));
    }
}

TEST_F(TweenTest, CallsNothingOnceItsTargetHasDied) {
    const Tween tween = Slide(4, 1).OnComplete(Note("end"));
    // Tied to the box, so the call is dropped with it although it moves nothing.
    Tween::DelayedCall(1, {box, [this] { notes.emplace_back("late"); }});
    XAfter(0.5);
    box->Destroy();
    bench.RunFor(1);
    EXPECT_FALSE(tween.IsActive());
    // Completing a tween whose target has died must neither fail nor run its completion callback.
    tween.Complete();
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, IsKilledOrCompletedByTargetAndFromItsOwnCallbacks) {
    const auto other = CreateObject("other");
    const Tween bystander = Tween::MoveXTo(other, 1, 9);
    Slide(4, 1).SetDelay(3).OnComplete(Note("completed"));
    const Tween endless = Tween::ScaleTo(box, 2, 1).SetLoops(Tween::Endless);
    // Finishes the slide although its delay is still running, but passes over the endless tween,
    // which has no end to jump to.
    Tween::CompleteAll(box);
    EXPECT_EQ(box->Position().x, 4);
    EXPECT_TRUE(endless.IsActive());
    Tween::KillAll(box);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_TRUE(bystander.IsActive());

    // The tween completes itself in the middle of its own update, and must still report completion
    // just once.
    Slide(9, 1).OnUpdate(Unowned([&] { Tween::CompleteAll(box); })).OnComplete(Note("once"));
    EXPECT_EQ(XAfter(0.1), 9);
    // Without a target this kills every tween. The slide from 9 gets through about one frame, so x
    // stays near 8.85.
    Slide(0, 1).OnUpdate(Unowned([&] { Tween::KillAll(); })).OnComplete(Note("never"));
    EXPECT_GT(XAfter(2), 8);
    EXPECT_THAT(notes, ElementsAre("completed", "once"));
}

TEST_F(TweenTest, OnlyDelayedCallsGoOnThroughAPause) {
    // Real time makes this slide immune to the zero time scale, so only the pause can hold it at
    // 0.
    Slide(4, 1).SetRealTime().OnPause(Note("paused"));
    Tween::DelayedCall(0.5f, Note("called"));
    Time::SetScale(0);
    const auto paused = Tween::PauseAll();
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_THAT(notes, ElementsAre("paused", "called"));
    // Started after the pause, so it is not in the returned list; the zero time scale is what
    // keeps y at 0.
    Tween::MoveYTo(box, 1, 0.1f);
    for (const Tween& tween : paused) tween.Play();
    XAfter(1);
    EXPECT_EQ(box->Position(), Vec3(4, 0));
}

TEST_F(TweenTest, ALoopedSequenceStartsEachRoundFromTheBeginning) {
    // One round lasts 2 seconds: a wait to 0.5, x to 4 by 1.5 with y joined from 0.5 to 1, then x
    // to 6 by 2.
    Tween::Sequence()
        .AppendInterval(0.5f)
        .Append(Slide(4, 1).OnComplete(Note("there")))
        .Join(Tween::MoveYTo(box, 1, 0.5f))
        .Append(Slide(6, 0.5f))
        .AppendCallback(Note("round"))
        .SetLoops(2)
        .OnComplete(Note("end"));
    EXPECT_NEAR(XAfter(1), 2, 1e-3);
    EXPECT_NEAR(box->Position().y, 1, 1e-3);
    EXPECT_NEAR(XAfter(0.75), 5, 1e-3);
    // At 2.25 seconds the second round is still in its opening wait, and x has been put back to 0.
    EXPECT_EQ(XAfter(0.5), 0);
    EXPECT_NEAR(XAfter(0.75), 2, 1e-3);
    EXPECT_EQ(XAfter(1), 6);
    EXPECT_THAT(notes, ElementsAre("there", "round", "there", "round", "end"));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsParts) {
    // Each cycle takes 2 seconds. At 2.5 the second slide runs backwards halfway between 6 and 4,
    // at 3.5 the first is halfway back to 0, and at 4.75 the third cycle goes forward again.
    Tween::Sequence().Append(Slide(4, 1)).Append(Slide(6, 1)).SetLoops(3, LoopType::Yoyo);
    EXPECT_NEAR(XAfter(2.5), 5, 1e-3);
    EXPECT_NEAR(XAfter(1), 2, 1e-3);
    EXPECT_NEAR(XAfter(1.25), 3, 1e-3);
}

TEST_F(TweenTest, APathKeepsAnEvenPaceThroughItsWaypoints) {
    std::vector<int> passed;
    // The 2 is a speed here: the legs measure 1 + 3 = 4 units and take 2 seconds. After one second
    // 2 units are covered, one of them up the second leg.
    Tween::Path(box, {{1, 0}, {1, 3}}, 2).SetSpeedBased().SetEase(Ease::Linear).OnWaypoint(Unowned([&](int index) {
        passed.push_back(index);
    }));
    XAfter(1);
    EXPECT_CLOSE(box->Position(), Vec3(1, 1), 1e-3);
    XAfter(1);
    EXPECT_EQ(box->Position(), Vec3(1, 3));
    EXPECT_THAT(passed, ElementsAre(1, 2));

    box->SetPosition({});
    // Here the 2 is a duration. The first waypoint is where the box already stands, so a leg of no
    // length must do no harm.
    Tween::Path(box, {{0, 0}, {2, 2}, {4, 0}}, 2, PathType::CatmullRom).SetEase(Ease::Linear);
    const float x = XAfter(0.75);
    EXPECT_GT(box->Position().y, x + 0.1f) << "a curve bulges over the straight line";
    XAfter(0.25);
    EXPECT_CLOSE(box->Position(), Vec3(2, 2), 1e-3);
}

TEST_F(TweenTest, TurnsTheShortWayShakesBackToRestAndFadesAnyColour) {
    const auto sprite = box->Add<Sprite>();
    box->SetEulerAngles({0, 0, 350});
    // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, read as 10; the long
    // way would pass 190.
    Tween::RotateTo(box, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Tween::ShakeScale(box, 1, 0.3f, 2, 90, false);
    // Fades the material colour while the next tween changes the sprite's own colour; neither may
    // disturb the other.
    Tween::FadeTo(sprite, &Renderer::materialColor, 0, 1);
    Tween::ColorTo(sprite, Color::Black(), 1);
    XAfter(0.5);
    EXPECT_NEAR(box->EulerAngles().z, 10, 0.01);
    EXPECT_NEAR(Distance(box->LocalScale(), Vec3::All(1)), 0.3f, 1e-3);
    XAfter(0.5);
    EXPECT_EQ(box->LocalScale(), Vec3::All(1));
    EXPECT_EQ(sprite->materialColor, Color::White().WithAlpha(0));
    EXPECT_EQ(sprite->color, Color::Black());
}

// The reference is taken by value because a coroutine keeps its own copy of parameters while it is
// suspended.
Routine StayPut(Ref<SceneObject> object) {
    co_await Tween::MoveTo(object, object->Position(), 2);
}

TEST_F(TweenTest, CanBeAwaitedAndTakesItsTimeEvenWhenNothingMoves) {
    const double start = bench.Seconds();
    ASSERT_TRUE(bench.Play(StayPut(box), 3));
    EXPECT_NEAR(bench.Seconds() - start, 2, 0.05);
}

}  // namespace
