/*
 * Plays finger hints in a simulated game and checks which clip, place and visibility the finger
 * has after a given time. A tutorial is created from one or more gestures, started with Play, and
 * then followed by running the game forward. Callbacks made by Note append letters to one shared
 * string, so the order and number of events can be compared as plain text. Several tests hold two
 * or more tutorials at once, because fingers are handed on from ended tutorials to new ones. The
 * last test steps through a ready-made demonstration by key presses.
 */
#include "services/tutorial/finger_tutorial.h"

#include "engine/animation/track_player.h"
#include "services/tutorial/demonstration.h"
#include "support/game.h"

using namespace KUZ_Tutorials;

namespace {

struct Hints : testing::Test {
    Hints() { game.RunFor(1); }

    // The callback keeps a pointer to this fixture and appends to notes, so it must not be called
    // once the fixture is gone.
    Callback<> Note(char letter) {
        return Unowned([this, letter] { notes += letter; });
    }
    static bool IsShown(Ref<FingerTutorial> hint) { return hint->finger->Owner().IsActive(); }
    static std::string Clip(Ref<FingerTutorial> hint) { return hint->finger->skeleton->Current(0)->Name(); }

    const Vec3 here{};
    // Declared before game and therefore destroyed after it, so a callback that runs while the
    // game is torn down still has a string to append to.
    std::string notes;
    support::Game game;
};

TEST_F(Hints, OneGestureEndsByItsOwnLoops) {
    const auto hint = FingerTutorial::Create(Tap(here, false).SetLoops(3).OnStepComplete(Note('t')));
    EXPECT_FALSE(IsShown(hint));
    // For a single gesture its own three loops count, not the 1000 asked for here, and the
    // tutorial's OnComplete is not called: the result is "ttt" with no "!". Running for five clip
    // lengths leaves time for extra taps, which would show up as more letters.
    hint->SetLoops(1000).OnComplete(Note('!')).Play();
    game.RunFor(FingerUtils::lengths->TAP_ANIM_LENGTH * 5);
    EXPECT_EQ(notes, "ttt");
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FALSE(IsShown(hint));
}

TEST_F(Hints, AChainRepeatsAndThenCompletes) {
    const auto hint = FingerTutorial::Create(Shake(here).OnStart(Note('s')), Wipe(here).OnStart(Note('w')));
    // Two loops repeat the chain as a whole, so the letters come as s, w, s, w and not s, s, w, w.
    // The completion is reported once, after the last round.
    hint->SetLoops(2).OnComplete(Note('!')).Play();
    game.RunFor(15);
    EXPECT_EQ(notes, "swsw!");
    EXPECT_TRUE(hint->finger->isAvaliable());
}

TEST_F(Hints, AnEndedTutorialLeavesItsOldFingerToTheNextOne) {
    const auto first = FingerTutorial::Create(Tap(here, false));
    first->Play();
    first->Stop();
    const auto second = FingerTutorial::Create(Tap(here, false).SetLoops(-1));
    // The rest of the test makes sense only if both tutorials refer to the same finger, hence
    // ASSERT.
    ASSERT_EQ(second->finger, first->finger);
    second->Play();

    // The first tutorial still refers to the finger that the second now uses. Stopping or hiding
    // it again must not touch that finger, and playing it must find it another one.
    first->Stop();
    first->Hide();
    EXPECT_TRUE(IsShown(second));
    first->Play();
    EXPECT_NE(second->finger, first->finger);
}

TEST_F(Hints, UpdatesGoOnWhileHiddenAndEndWithTheFinger) {
    const auto hidden = FingerTutorial::Create(Tap(here, false).SetLoops(-1));
    const auto shown = FingerTutorial::Create(DragNDrop(here, Vec3(1, 1, 0), 1).SetLoops(-1));
    hidden->OnUpdate(Note('h')).Play();
    shown->OnUpdate(Note('s')).Play();
    hidden->Hide();
    // Hiding twice must not register the updates twice: each of the two steps below adds a single
    // "h". It comes after the "s", although the hidden tutorial was played first.
    hidden->Hide();
    game.Step();
    game.Step();
    EXPECT_EQ(notes, "shsh");

    // One tutorial loses its finger directly and the other goes through a scene change. In the
    // second that follows neither may add a letter or leave a tween running, and a new tutorial
    // must still get a finger.
    shown->finger->Owner().DestroyImmediate();
    Stage::Load("Second");
    game.RunFor(1);
    EXPECT_EQ(notes, "shsh");
    EXPECT_EQ(Tween::ActiveCount(), 0U);
    EXPECT_TRUE(FingerTutorial::Create(Tap(here, false))->finger);
}

TEST_F(Hints, APauseFreezesTheFingerWhereItIsUntilPlayedAgain) {
    const auto hint = FingerTutorial::Create(DragNDrop(here, Vec3(4, 0, 0), 2).SetLoops(-1));
    hint->OnUpdate(Note('u')).Play();
    // The drag starts when the press clip ends, so this stops half a second into a drag of two
    // seconds, with the finger between its end points.
    game.RunFor(FingerUtils::lengths->TAP_DOWN_ANIM_LENGTH + 0.5);
    hint->Pause();
    // Reads the position and clip afresh at each call, so the same expression gives the state at
    // the pause and the state a second later.
    const auto frozen = [&] { return std::pair(hint->finger->Owner().Position(), Clip(hint)); };
    const auto pausedAt = frozen();
    const double clipTime = hint->finger->skeleton->Current(0)->time;
    game.RunFor(1);
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_TRUE(IsShown(hint));
    EXPECT_EQ(frozen(), pausedAt);
    EXPECT_EQ(hint->finger->skeleton->Current(0)->time, clipTime);

    hint->Play();
    game.RunFor(0.2);
    EXPECT_TRUE(hint->IsPlaying());
    EXPECT_GT(hint->finger->skeleton->Current(0)->time, 0) << "the finger moves again, from the first step";

    // A hidden one stays hidden, and its hide timer stops calling.
    hint->Hide();
    // Cleared so that the single step below shows exactly one update while hidden. After the pause
    // the string must stay at that one letter.
    notes.clear();
    game.Step();
    EXPECT_EQ(notes, "u");
    hint->Pause();
    game.RunFor(0.5);
    EXPECT_EQ(notes, "u");
    EXPECT_FALSE(IsShown(hint));
    hint->Play();
    EXPECT_TRUE(IsShown(hint));
}

TEST_F(Hints, KillAllStopsTheTutorialsThatWereAddedAndForgetsThem) {
    const auto tapping = FingerTutorial::Create(Tap(here, false).SetLoops(-1));
    const auto shaking = FingerTutorial::Create(Shake(here).SetLoops(-1));
    // Destroyed while still on the list, so KillAll has to get past an entry whose object no
    // longer exists.
    const auto gone = FingerTutorial::Create(Tap(here, false).SetLoops(-1));
    // Played but not added, which shows that KillAll goes by the list and not by what is running.
    const auto unlisted = FingerTutorial::Create(Wipe(here).SetLoops(-1));
    for (const auto& hint : {tapping, shaking, gone}) {
        FingerManager::Add(hint);
        hint->Play();
    }
    unlisted->Play();
    gone->Owner().DestroyImmediate();

    FingerManager::KillAll();
    for (const auto& hint : {tapping, shaking}) {
        EXPECT_FALSE(hint->IsPlaying());
        EXPECT_FALSE(IsShown(hint));
        EXPECT_TRUE(hint->finger->isAvaliable());
    }
    EXPECT_TRUE(unlisted->IsPlaying());

    // Playing does not put a tutorial back on the list, so the second KillAll leaves this one
    // running.
    tapping->Play();
    FingerManager::KillAll();
    EXPECT_TRUE(tapping->IsPlaying()) << "the list was emptied";
}

TEST_F(Hints, DragAndDropPressesMovesLetsGoAndBeginsAgain) {
    const Vec3 from{-2, 0, 0};
    const Vec3 to{2, 0, 0};
    const auto hint = FingerTutorial::Create(DragNDrop({from, here, to}, 1, PathType::CatmullRom).SetLoops(-1));
    const auto lengths = *FingerUtils::lengths;
    hint->Play();
    // The waits of one cycle add up to press + 1 second of drag + release, exactly one loop. The
    // second cycle therefore samples the same moments and would expose any drift or missing
    // restart.
    for (int cycle = 0; cycle < 2; ++cycle) {
        game.RunFor(lengths.TAP_DOWN_ANIM_LENGTH / 2);
        EXPECT_EQ(Clip(hint), "Tap_Down");
        EXPECT_CLOSE(hint->finger->Owner().Position(), from, 0.01f);
        game.RunFor(lengths.TAP_DOWN_ANIM_LENGTH / 2 + 0.5);
        // Halfway through the second the finger should be at the middle point. It is moving at
        // about 4 units a second here, so the tolerance is wider than at the two ends, where it
        // rests.
        EXPECT_CLOSE(hint->finger->Owner().Position(), here, 0.3f);
        game.RunFor(0.5 + lengths.TAP_UP_ANIM_LENGTH / 2);
        EXPECT_EQ(Clip(hint), "Tap_Up");
        EXPECT_CLOSE(hint->finger->Owner().Position(), to, 0.01f);
        game.RunFor(lengths.TAP_UP_ANIM_LENGTH / 2);
    }
}

TEST_F(Hints, EveryGesturePlaysItsOwnClipAboveTheScene) {
    const auto parent = CreateObject("parent");
    std::vector<std::pair<Ref<FingerTutorial>, std::string>> cases;
    const auto add = [&](auto gesture, std::string clip) {
        cases.emplace_back(FingerTutorial::Create(gesture.SetLoops(-1)), std::move(clip));
    };
    // Gives the next free cell of a grid six wide with 3 units between cells. With 7 cases stored,
    // x is -7.5 + 3 * 1 = -4.5 and y is 3.8 - 3 * 1 = 0.8. The count grows only inside add, so two
    // calls within one gesture return the same cell.
    const auto next = [&] { return Vec3(-7.5f + 3.0f * (cases.size() % 6), 3.8f - 3.0f * (cases.size() / 6), 0); };
    add(Tap(next(), false), "Tap");
    add(Tap(next(), true), "Tap_Scaling");
    add(DoubleTap(next(), true), "Double_Tap");
    add(TapNHold(next(), -1), "Tap_Down");
    add(Point(next(), Directions::Left), "Point_Left");
    add(Point(next(), Directions::Down), "Point_Down");
    add(Shake(next()), "Shake");
    add(Wipe(next()), "Wipe");
    add(Twist(next(), RotationType::CounterClockWise), "Twist_AntiClockWise");
    add(Zoom(next(), ZoomType::Out).SetParent(parent), "Zoom_Out");
    add(Zoom(next(), ZoomType::In), "Zoom_In");
    add(Swipe(next(), Directions::Up), "Swipe_Up");
    // A swipe between two points picks its clip by the larger axis. (1, -1) is a tie and goes to
    // Right, while (0.5, -1) goes to Down.
    add(Swipe(next(), next() + Vec3(1, -1, 0)), "Swipe_Right_Stationary");
    add(Swipe(next(), next() + Vec3(0.5f, -1, 0)), "Swipe_Down_Stationary");
    add(Drag(next(), next() + Vec3(1, 0, 0), 1), "Tap_Down_Idle");
    add(DragNDrop(next(), next() + Vec3(1, 0, 0), 1), "Tap_Down");
    for (const auto& [hint, clip] : cases) {
        hint->Play();
        EXPECT_EQ(Clip(hint), clip);
    }
    // Just one gesture above was given this parent, so one child is expected.
    EXPECT_EQ(parent->ChildCount(), 1);
    for (const auto& picture : parent->GetAllInChildren<Renderer>(true)) {
        EXPECT_EQ(picture->sortingLayer, SortingLayer::Top);
    }
    for (int shot = 0; shot < 4; ++shot) {
        game.RunFor(0.22);
        game.Snap(fmt::format("gestures_{}", shot));
    }
}

TEST_F(Hints, TheDemonstrationComesRoundAfterAllItsGestures) {
    const auto hint = game.Build(R"(
- name: demonstration
  Test: {array: [a, b], array2: [b]}
  children: [{name: a}, {name: b, position: [2, 2]}])")
                          ->Get<KUZ_Tutorials::Test>()
                          ->finger;
    // The count reads 1000 before each of the 22 presses and 999 after the last, so a whole round
    // of gestures uses up one loop.
    for (int gesture = 0; gesture < 22; ++gesture) {
        EXPECT_EQ(hint->loops, 1000);
        Input::Send({.kind = InputEvent::Kind::KeyDown, .key = Key::SecondaryButton});
        // A step between key down and key up lets the game see the press in a frame of its own.
        game.Step();
        Input::Send({.kind = InputEvent::Kind::KeyUp, .key = Key::SecondaryButton});
        game.RunFor(0.1);
    }
    EXPECT_EQ(hint->loops, 999);
}

}  // namespace
