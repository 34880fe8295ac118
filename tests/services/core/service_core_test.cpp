/*
 * Exercises deferred callbacks, objects kept across scenes, coroutines and the screen fade, mostly
 * by letting callbacks leave letters in a string and comparing it with the expected order. A Bench
 * or Game supplies the clock: deferred work waits until a test calls Step or RunFor, so the place
 * of those calls decides what an assertion can see. Errors logged on the way are collected, and a
 * test that provokes one takes it with TakeErrors and matches its text.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/application.h"
#include "services/core/coroutine_handler.h"
#include "services/core/next_frame_call.h"
#include "services/core/safe_event.h"
#include "services/core/service_fade.h"
#include "support/game.h"

using namespace KUZ;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The string is captured by reference, so it must outlive whatever still holds the callback. Tests
// that add a callback twice or remove it keep the result in a variable, because the event has to
// recognise it as the same one.
Callback<> Note(std::string& notes, char letter) {
    return Unowned([&notes, letter] { notes += letter; });
}

// Both passes give "abc". A listener added twice runs once, one removed during a pass is skipped,
// and one added during a pass still gets its turn at the end of it. One error from two passes
// shows that the thrower was dropped after the first.
TEST(SafeEvent, DropsAListenerThatThrowsAndSurvivesChangesDuringAPass) {
    support::Bench bench;
    std::string notes;
    SafeEvent<> event;
    const auto first = Note(notes, 'a');
    const auto removed = Note(notes, 'x');
    const auto late = Note(notes, 'c');
    event += first;
    event += first;
    event += Unowned([&] {
        event -= removed;
        event += late;
        throw std::runtime_error("broken");
    });
    event += removed;
    event += Note(notes, 'b');

    event.Invoke();
    event.Invoke();
    EXPECT_EQ(notes, "abcabc");
    EXPECT_THAT(bench.TakeErrors(), ElementsAre("SafeEvent runtime_error - broken"));

    // Whatever a listener adds during InvokeAndClear outlives the clearing, so exactly one
    // listener remains.
    event += Unowned([&] { event += late; });
    event.InvokeAndClear();
    EXPECT_EQ(event.Count(), 1);
}

TEST(NextFrameCall, RunsInOrderPastAFailureAndPutsOffWhatIsAddedMeanwhile) {
    support::Bench bench;
    std::string notes;
    const auto once = Note(notes, 'a');
    // Adding an equal one-time call again has no effect, hence a single 'a' in the result.
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::Add([] { throw std::runtime_error("broken"); });
    // The inner Add happens while the frame's calls are being run, so 'c' waits for the following
    // frame: "ab" after one step, "abc" after two.
    NextFrameCall::Add(Unowned([&] { NextFrameCall::Add(Note(notes, 'c')); }));
    // Joining before the first Step makes sure 'b' is queued by then, whatever the thread timing.
    std::thread([&] { MainThreadDispatcher::Enqueue(Note(notes, 'b')); }).join();

    bench.Step();
    EXPECT_EQ(notes, "ab");
    bench.Step();
    EXPECT_EQ(notes, "abc");
    EXPECT_THAT(bench.TakeErrors(), ElementsAre(StartsWith("NextFramecall ")));
}

struct Tally : Object {
    void Count() { ++calls; }

    int calls = 0;
};

TEST(NextFrameCall, ContainsAnEqualCallbackOnlyUntilItHasRun) {
    support::Bench bench;
    Tally first;
    Tally second;
    const Callback<> unowned = Unowned([] {});
    // A callback made of object and method compares by those two, so a pair built afresh is found.
    // A wrapped lambda is found through the callback that was added, not through another lambda
    // that does the same.
    NextFrameCall::Add({&first, &Tally::Count});
    NextFrameCall::Add(unowned);

    EXPECT_TRUE(NextFrameCall::Contains({&first, &Tally::Count})) << "one made afresh of the same method and object";
    EXPECT_FALSE(NextFrameCall::Contains({&second, &Tally::Count}));
    EXPECT_FALSE(NextFrameCall::Contains(Unowned([] {})));
    bool fromAnotherThread = false;
    std::thread([&] { fromAnotherThread = NextFrameCall::Contains(unowned); }).join();
    EXPECT_TRUE(fromAnotherThread);

    bench.Step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(NextFrameCall::Contains({&first, &Tally::Count}));
    EXPECT_FALSE(NextFrameCall::Contains(unowned));
}

TEST(ServiceContainer, KeepsWhatItInstantiatesAcrossScenesAndCannotItselfBeDestroyed) {
    support::Bench bench;
    const auto container = ServiceContainer::container();
    // The offset makes a difference between local and world position visible: the copy must keep
    // (1, 2, 0) relative to the container.
    container->SetPosition({10, 0, 0});
    const auto original = bench.Build("- {name: agent, position: [1, 2]}");
    const auto placed = ServiceContainer::Instantiate(original);
    EXPECT_EQ(placed->Parent(), container);
    EXPECT_EQ(placed->LocalPosition(), Vec3(1, 2, 0)) << "placed by its own position within the container";
    const auto later = ServiceContainer::Instantiate(original);
    const auto now = ServiceContainer::Instantiate(original);
    Stage::Load("Second");
    bench.Step();
    EXPECT_TRUE(placed && later && now);
    EXPECT_FALSE(original);

    NextFrameCall::Destroy(container);
    // Destroying null passes silently: the two calls leave a single error, the one about the
    // container.
    ServiceContainer::Destroy(nullptr, 0);
    EXPECT_THAT(bench.TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
    // The delay of 0.5 s outlasts the step and the first 0.3 s, and has run out after the second
    // 0.3 s.
    ServiceContainer::Destroy(later, 0.5f);
    NextFrameCall::Destroy(now);
    bench.Step();
    EXPECT_FALSE(now);
    bench.RunFor(0.3);
    EXPECT_TRUE(later);
    bench.RunFor(0.3);
    EXPECT_FALSE(later);
    EXPECT_TRUE(container && placed);
    EXPECT_EQ(ServiceContainer::container(), container);
}

TEST(DelayedCalls, EndWithTheirSceneAndHeedTheTimeScaleUnlessToldOtherwise) {
    support::Bench bench;
    std::string notes;
    DelayedCallHandler::Invoke(Note(notes, 'x'), 1);
    // The last argument lets the call survive the scene load. The call before it lacks the flag
    // and is lost with its scene, so no 'x' appears.
    DelayedCallHandler::Invoke(Note(notes, 'a'), 1, false, true);
    Stage::Load("Second");
    bench.RunFor(1.1);

    Time::SetScale(0);
    DelayedCallHandler::InvokeRepeating(Note(notes, 'x'), 0.5f);
    // With the time scale at 0 only the call that ignores it advances: 1.6 s at intervals of 0.5 s
    // gives three 'r'. An interval of 0 is refused with an exception.
    DelayedCallHandler::InvokeRepeating(Note(notes, 'r'), 0.5f, true);
    bench.RunFor(1.6);
    EXPECT_EQ(notes, "arrr");
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note(notes, 'x'), 0), std::invalid_argument);
}

// Writes its letter at once and then every second, so the text also shows whether a routine ran
// before it was stopped.
Routine Tick(std::string& notes, char letter) {
    while (true) {
        notes += letter;
        co_await Seconds(1);
    }
}

Routine Once(std::string& notes, char letter) {
    co_await Seconds(0.5f);
    notes += letter;
}

TEST(CoroutineHandler, StopsOneOrWhatIsBoundOnTheSceneAndCallsBackWhenARoutineEnds) {
    support::Bench bench;
    std::string notes;
    CoroutineHandler::StartOnScene(Tick(notes, 's'));
    CoroutineHandler::Start(Tick(notes, 'k'));
    // Start runs a routine up to its first wait before returning, so 'x' is written once although
    // the routine is stopped immediately.
    CoroutineHandler::Stop(CoroutineHandler::Start(Tick(notes, 'x')));
    bench.RunFor(1.05);
    EXPECT_EQ(notes, "skxsk");

    // Ends 's' but not 'k', which was started without being bound to the scene.
    CoroutineHandler::StopAllOnScene();
    bench.RunFor(1);
    EXPECT_EQ(notes, "skxskk");

    notes.clear();
    CoroutineExtensions::OnComplete(CoroutineHandler::Start(Once(notes, 'e')), Note(notes, 'c'));
    // 'k' is still running, but its letters fall at about 2 and 3 s, and this window covers 2.05
    // to 2.65 s, so only 'e' and the completion callback show up.
    bench.RunFor(0.6);
    EXPECT_EQ(notes, "ec");
}

TEST(Utils, ReadsStoredTimesAndBrokenHtml) {
    support::Bench bench;
    // Text that cannot be read as a time counts as "not passed" instead of throwing.
    Prefs().SetString("when", "12 monkeys");
    EXPECT_FALSE(Utils::HasTimePassed("when", 1, false));
    Utils::SetCurrentTimeToPref("when");
    EXPECT_FALSE(Utils::HasTimePassed("when", 1, true));
    // One day is 86,400,000 ms; the extra millisecond puts the clock just beyond it.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 86'400'001);
    EXPECT_TRUE(Utils::HasTimePassed("when", 1, false));

    // Complete numeric references are dropped rather than turned into characters, and one without
    // its semicolon stays as it is.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;&#40;b&#41"), "ab&#41");
}

struct Receiver : Object, IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { notes += 'D'; }
    void OnScreenBecameFullyVisible() override { notes += 'V'; }

    std::string notes;
};

TEST(ServiceFade, TakesItsWholeRealTimeAndCallsBackWhenInterrupted) {
    support::Game game;
    game.RunFor(1);
    Receiver receiver;
    ServiceFade::AddReceiver(receiver);
    // Registering the same receiver again must not double its notifications: 'D' and 'V' appear
    // once each.
    ServiceFade::AddReceiver(receiver);
    Time::SetScale(0);

    ServiceFade::FadeScreen(1, 1, Note(receiver.notes, 'a'));
    game.RunFor(0.5);
    EXPECT_NEAR(ServiceFade::Alpha(), 0.5f, 0.03f);
    // Interrupting at half darkness calls the first fade's callback right away. The new fade still
    // takes its full second from there, so nothing is added after 0.9 s, and 'V' comes before 'b'
    // once it ends.
    ServiceFade::FadeScreen(0, 1, Note(receiver.notes, 'b'));
    game.RunFor(0.9);
    EXPECT_EQ(receiver.notes, "Da");
    game.RunFor(0.2);
    EXPECT_EQ(receiver.notes, "DaVb");
    EXPECT_FALSE(Find("FadeScreen(Clone)"));
}

}  // namespace
