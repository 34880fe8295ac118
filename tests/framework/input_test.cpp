/*
 * Plays presses, moves and releases into a running game and checks which events the input
 * components raise, and in what order. In the `PointerInput` tests `Note` makes an event append a
 * word to one shared string, and `Notes` hands that string over and empties it, so each
 * expectation covers only what happened since the last read. Scenes come from short YAML texts
 * with world positions, which the fixture's helpers turn into screen points. Taps count only once
 * the opening fade is gone, so a test has to wait for that after the start and again after loading
 * a scene. The last two tests set up their own game or bench.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "framework/input/base_subscriber.h"
#include "framework/input/drag_game_controller.h"
#include "framework/input/global_input.h"
#include "framework/input/trigger_2d.h"
#include "support/game.h"

namespace {

using namespace Torvane;
using namespace Torvane::InputManagement::Local;
using namespace Torvane::InputManagement::Global;
using playtest::ScreenPointOf;

/// The opening fade keeps taps from the world.
void WaitUntilUncovered(support::Game& game) {
    // Polls the middle of the screen for at most 5 s. A cover that stays longer is reported, but
    // the test goes on.
    EXPECT_TRUE(game.RunUntil([] { return !Input::IsOverInterface(Screen::Size() / 2); }, 5));
}

class PointerInput : public testing::Test {
protected:
    PointerInput() { WaitUntilUncovered(game); }

    template <class... Args>
    void Note(Event<Args...>& event, const std::string& word) {
        // The listener takes no arguments, so the same helper fits events with any parameters.
        // Words are joined by single spaces: two taps give "selected selected".
        event += {&game, [this, word] { _notes += _notes.empty() ? word : " " + word; }};
    }
    void NoteOutcomes(IDragableObj& dragable) {
        Note(dragable.StartDragging(), "start");
        Note(dragable.FinishedSuccessfully(), "success");
        Note(dragable.FinishedUnSuccessfully(), "failure");
    }
    std::string Notes() { return std::exchange(_notes, {}); }

    void Tap(Vec2 point) { game.Play(playtest::TapAt(ScreenPointOf(point))); }
    // Both points are converted before the gesture starts, so an object that moves meanwhile does
    // not bend its path.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f) {
        game.Play(playtest::Drag(ScreenPointOf(from), ScreenPointOf(to), seconds));
    }

    support::Game game;

private:
    std::string _notes;
};

// The parcel reaches 3 units to each side of the middle. The lid lies in front of it at z -1 and
// has a collider but nothing to select.
TEST_F(PointerInput, ATapSelectsOnlyTheFirstEnabledObjectAndNotThroughTheInterface) {
    const auto parcel = game.Build(R"(
- {name: parcel, Sprite: {size: 6}, SelectableBehaviour: {}}
- {name: lid, position: [0, 2, -1], BoxCollider: {}}
)")
                            ->Get<SelectableBehaviour>();
    Note(parcel->Selected, "selected");
    const Vec2 middle = Screen::Size() / 2;
    // A finger may slip a little and still tap. The slip is judged on each axis against that side
    // of the screen, with the limit near 5%: on a screen of 1600 by 900, 78 pixels sideways still
    // select, while 46 pixels upwards, tried next, do not.
    game.Play(playtest::Drag(middle, middle + Vec2(0.049f * Screen::Size().x, 0)));
    EXPECT_EQ(Notes(), "selected");

    game.Play(playtest::Drag(middle, middle + Vec2(0, 0.051f * Screen::Size().y)));
    // The lid is hit first and has no responder, and the tap must not pass through to the parcel
    // behind it.
    Tap({0, 2});
    parcel->SetEnabled(false);
    Tap({});
    parcel->SetEnabled(true);
    // From here on the right half of the screen counts as interface. The next two gestures are too
    // short to fail by their length; one begins on the interface and the other ends there, and
    // either is enough to stop the tap.
    Input::AddInterfaceProbe([](Vec2 point) { return point.x > Screen::Size().x / 2; });
    Drag({0.1f, 0}, {-0.1f, 0});
    Drag({-0.1f, 0}, {0.1f, 0});
    EXPECT_EQ(Notes(), "");
    Tap({-2.5f, 0});
    EXPECT_EQ(Notes(), "selected");
}

TEST_F(PointerInput, ACheckerSleepsWithoutRespondersAndSurvivesAFailingListener) {
    const auto button = game.Build("- {name: button, SelectableBehaviour: {}}");
    const auto checker = Tap_Selecting::Instance();
    EXPECT_EQ(checker->Owner().Path(), "InputControllers/Global");
    // Removing the last responder must put the checker to sleep; adding one later has to wake it
    // again.
    button->Get<SelectableBehaviour>()->Destroy();
    game.RunFor(0.1);
    EXPECT_FALSE(checker->IsEnabled());

    const auto again = button->Add<SelectableBehaviour>();
    Note(again->Selected, "selected");
    // This listener throws on each tap. The second tap must still be heard, and each tap leaves
    // one error.
    again->Selected += [] { throw std::runtime_error("listener"); };
    Tap({});
    Tap({});
    EXPECT_EQ(Notes(), "selected selected");
    EXPECT_EQ(game.TakeErrors().size(), 2);

    Stage::Load("Blank");
    game.RunFor(0.1);
    // The checker goes with its scene, so a responder in the new scene has to work without the old
    // instance.
    EXPECT_FALSE(checker);
    WaitUntilUncovered(game);
    Note(CreateObject("next")->Add<SelectableBehaviour>()->Selected, "selected");
    Tap({});
    EXPECT_EQ(Notes(), "selected");
}

// The object vanishes 0.3 s into a hold of 1 s, so the checker is asleep when the finger lifts. If
// it kept the old press, the tap on the next object would be judged from the wrong start.
TEST_F(PointerInput, APressWhoseReleaseTheCheckerSleptThroughDoesNotSpoilTheNextTap) {
    const auto first = game.Build("- {name: first, position: [-4, 0], SelectableBehaviour: {}}");
    first->DestroyAfter(0.3f);
    Drag({-4, 0}, {-4, 0}, 1);
    ASSERT_FALSE(Tap_Selecting::Instance()->IsEnabled());

    Note(CreateObject("next")->Add<SelectableBehaviour>()->Selected, "selected");
    Tap({});
    EXPECT_EQ(Notes(), "selected");
}

// The postbox covers x from 3 to 5, so a drop at x 0 misses and one at 4.5 hits.
TEST_F(PointerInput, AMissedDropGlidesBackAndATouchBegunMeanwhileIsIgnoredToItsEnd) {
    const auto letter = game.Build(R"(
- {name: letter, position: [-4, 1], DragToCollider: {TargetCollider: postbox}}
- {name: postbox, position: [4, 0], BoxCollider: {size: 2}}
)");
    const auto drag = letter->Get<DragToCollider>();
    NoteOutcomes(*drag);
    Note(drag->AfterMovedBack, "back");
    Drag({-4, 1}, {0, 2});
    EXPECT_EQ(Notes(), "start failure");
    EXPECT_NEAR(letter->Position().z, 2, 0.01f);

    // This touch begins on the letter while it still glides and lasts until after it is home. Only
    // "back" may be heard; a drag picked up halfway would add a start and a success.
    Drag(letter->Position().XY(), {4, 0}, 3);
    EXPECT_EQ(Notes(), "back");
    EXPECT_CLOSE(letter->Position().XY(), Vec2(-4, 1), 0.001f);

    Drag({-4, 1}, {4.5f, 0});
    EXPECT_EQ(Notes(), "start success");
    // A successful letter stays where it was let go and is not pulled to the postbox's middle at
    // 4.
    EXPECT_CLOSE(letter->Position().XY(), Vec2(4.5f, 0), 0.01f);
}

// Each drag pulls a new copy off the roll, which itself stays in place. Here the failure is
// reported after the glide back, whereas `DragToCollider` above reports it before.
TEST_F(PointerInput, DraggedCopiesFailAfterTheirGlideUntilSuccessIsAllowed) {
    const auto roll = game.Build(R"(
- {name: roll, DragInstantiatedTemplateBehaviour: {TemplateToInstantiate: stamp, TargetCollider: envelope}}
- {name: stamp, position: [20, 0]}
- {name: envelope, position: [4, 0], BoxCollider: {}}
)")
                          ->Get<DragInstantiatedTemplateBehaviour>();
    NoteOutcomes(*roll);
    Note(roll->AfterMovedBack, "back");
    Drag({}, {4, 0});
    // Kept because the second drag puts another copy into `InstantiatedTemplate`.
    const auto first = roll->InstantiatedTemplate;
    game.RunFor(2.1);
    EXPECT_EQ(Notes(), "start back failure");

    roll->SetCanFinishDraggingSuccessful(true);
    Drag({}, {4, 0});
    EXPECT_EQ(Notes(), "start success");
    EXPECT_CLOSE(first->Position(), Vec3(), 0.001f);
    EXPECT_CLOSE(roll->InstantiatedTemplate->Position(), Vec3(4, 0), 0.01f);
    EXPECT_EQ(roll->Owner().Position(), Vec3());
}

// The object covers x from -2 to 2 and wants 2 s of rubbing.
TEST_F(PointerInput, RubbingCountsOnlyMovementAndEndsOnLeavingTheObject) {
    const auto stain = game.Build(R"(
- {name: stain, BoxCollider: {size: 4}, WhileMovingInColliderTimeRecorder: {MustWaitTime: 2}}
)")
                           ->Get<WhileMovingInColliderTimeRecorder>();
    int percent = 0;
    stain->PersentChanged += {stain, [&](int value) { percent = value; }};
    Note(stain->FinishMovingInCollider, "finish");
    Note(stain->WaitingFinished, "clean");

    playtest::Press(ScreenPointOf(Vec3()));
    game.RunFor(3);
    // Three seconds of holding still count for nothing.
    EXPECT_EQ(percent, 0);
    // At 2 units a second the finger leaves the object after 1 s, which is half the time wanted.
    // Coming back with the same touch adds nothing, so the value stays near 50.
    game.Play(playtest::MoveTo(ScreenPointOf(Vec3(4, 0)), 2));
    EXPECT_EQ(Notes(), "finish");
    game.Play(playtest::MoveTo(ScreenPointOf(Vec3()), 2));
    playtest::Release();
    game.Step();
    EXPECT_NEAR(percent, 50, 2);
    EXPECT_EQ(Notes(), "");

    Drag({-1, 0}, {1, 0}, 1.2f);
    EXPECT_EQ(percent, 100);
    // The missing second is filled before this 1.2 s stroke ends, and the event then repeats until
    // the release, hence at least two.
    EXPECT_THAT(Notes(), testing::MatchesRegex("(clean ){2,}finish"));
}

TEST_F(PointerInput, GlobalRespondersHearTouchesOnTheInterfaceButNoHoldBegunBeforeThem) {
    Input::AddInterfaceProbe([](Vec2) { return true; });
    // The finger is already down when the first responder appears, so neither this hold nor its
    // release may be reported.
    playtest::Press(ScreenPointOf(Vec3()));
    game.RunFor(0.1);
    const auto activity = CreateObject("activity")->Add<IsUserMakingAnyPlayActionsChecker>();
    Note(activity->SomethingHasHappen, "any");
    Note(activity->UserPressedScreen, "press");
    Note(activity->UserMoveFinger, "hold");
    Note(activity->UserDePressedScreen, "release");
    game.RunFor(0.1);
    playtest::Release();
    game.RunFor(0.1);
    EXPECT_EQ(Notes(), "");
    Tap({});
    // The general event comes before each particular one, and a tap contains at least one hold.
    // The expression has to match the whole text.
    EXPECT_THAT(Notes(), testing::MatchesRegex("any press (any hold )+any release"));

    // A listener on the checker itself must keep it awake after the last responder is gone.
    Note(Global_AnyPlayActions::Instance()->OnStartExternalSubscribers, "outside");
    activity->Destroy();
    game.RunFor(0.1);
    Tap({});
    EXPECT_EQ(Notes(), "outside");
}

TEST_F(PointerInput, TheFingerMarkerHidesBetweenTouchesUnlessANewOneInterruptsItsFade) {
    const auto marker = game.Build("- {name: marker, Sprite: {size: 1}, UserFingerFolower: {}}");
    Drag({}, {2, 1});
    game.RunFor(0.4);
    EXPECT_FALSE(marker->IsActive());
    EXPECT_CLOSE(marker->Position(), Vec3(2, 1), 0.01f);

    Tap({});
    // This press comes right after the tap, while the marker is fading. After 0.5 s, longer than
    // the 0.4 s in which it vanished above, it must still be there and nearly opaque.
    playtest::Press(ScreenPointOf(Vec3(-1, 0)));
    game.RunFor(0.5);
    EXPECT_TRUE(marker->IsActive());
    EXPECT_NEAR(marker->Get<Sprite>()->materialColor.a, 1, 0.06f);
}

// The postbox is built with an ordinary collider and body. The letter has to fall through it,
// giving an enter and an exit, and the postbox must not fall itself.
TEST_F(PointerInput, ATriggerTakesOverItsColliderAndBodyWhenItStarts) {
    const auto postbox = game.Build(R"(
- {name: postbox, BoxCollider: {}, RigidBody: {}, Trigger2D: {TriggerEnter: {target: flag, call: SetActive, with: true}}}
- {name: flag, active: false}
- {name: letter, position: [0, 2], BoxCollider: {}, RigidBody: {}}
)");
    Note(postbox->Get<Trigger2D>()->TriggerEnter, "enter");
    Note(postbox->Get<Trigger2D>()->TriggerExit, "exit");
    game.RunFor(1.5);
    EXPECT_EQ(Notes(), "enter exit");
    EXPECT_TRUE(Find("flag"));
    EXPECT_EQ(postbox->Position(), Vec3());
}

TEST(DragGameController, TheYoungerChildTapsAndTheOlderDrags) {
    for (const int age : {2, 5}) {
        support::Game game({.age = age});
        WaitUntilUncovered(game);
        const auto parcel = game.Build("[{name: parcel}, {name: cart, position: [4, 1], BoxCollider: {}}]");
        DragGameController controller(parcel, Find("cart")->Get<Collider>());
        // Without this a parcel dropped in the wrong place would be sent back.
        controller.SetMoveBackIfFinishedNotCorrect(false);
        int delivered = 0;
        controller.FinishedSuccessfully() += {&game, [&] { ++delivered; }};

        game.Play(playtest::Tap(parcel));
        game.RunFor(0.5);
        // At age 2 the tap alone brings the parcel to the cart within 0.5 s; at age 5 it does
        // nothing and the drag below has to deliver.
        EXPECT_EQ(delivered, age == 2 ? 1 : 0);
        if (age == 5) game.Play(playtest::Drag(parcel, Find("cart")));
        EXPECT_EQ(delivered, 1);
        EXPECT_CLOSE(parcel->Position().XY(), Vec2(4, 1), 0.01f);

        // After disposal neither gesture may move the parcel, whichever of them worked before.
        controller.Dispose();
        parcel->SetPosition({});
        game.Play(playtest::Tap(parcel));
        game.Play(playtest::Drag(parcel, Find("cart")));
        EXPECT_EQ(parcel->Position(), Vec3());
    }
}

TEST(BaseSubscriber, UnsubscribesOnceForEachSubscription) {
    struct Listener : BaseSubscriber {
        using BaseSubscriber::CustomUnsubscribe;
        void Subscribe() override { calls += '+'; }
        void Unsubscribe() override { calls += '-'; }

        std::string calls;
    };
    support::Bench bench;
    const auto listener = CreateObject("listener")->Add<Listener>();
    listener->CustomUnsubscribe();
    for (const bool enabled : {false, true, false}) listener->SetEnabled(enabled);
    // Adding the listener gives the first plus and the explicit call the first minus. Disabling it
    // then must not unsubscribe again; enabling and disabling once more give the second pair.
    EXPECT_EQ(listener->calls, "+-+-");
}

}  // namespace
