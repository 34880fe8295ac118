/*
 * Runs coroutines on components and compares the log of what each one did and on which frame.
 * Starting a routine runs it at once up to its first wait, so those notes carry frame 0, and the
 * bench then steps at sixty frames a second. Stopping, deactivating, destroying, throwing and
 * unloading each end a routine differently, and a missing or late note shows which rule was
 * broken.
 */
#include <gmock/gmock.h>

#include "support/bench.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes each step as "<what>@<frame>".
struct Actor : Component {
    void Note(const std::string& what) { notes->push_back(fmt::format("{}@{}", what, Time::Frame())); }

    Routine After(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    // Awaits a routine passed in, so the second note shows whether and when the awaiter is
    // resumed.
    Routine Around(Routine inner) {
        Note("before");
        co_await std::move(inner);
        Note("after");
    }
    // Stopping does not interrupt code that is running: it carries on to the next wait and is
    // never resumed from there.
    Routine StopsItself() {
        co_await NextFrame();
        StopAllRoutines();
        Note("runs on");
        co_await NextFrame();
        Note("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }
    Routine Awaits(RoutineHandle other, std::string what) {
        co_await other;
        Note(what);
    }

    // Shared by all actors, so that one list gives the order between them, and renewed with each
    // engine.
    static inline RunState<std::vector<std::string>> notes;
};

struct RoutineTest : testing::Test {
    static Ref<Actor> NewActor() { return CreateObject("actor")->Add<Actor>(); }

    support::Bench bench;
    Ref<Actor> actor = NewActor();
};

TEST_F(RoutineTest, WaitsEndOnTheirFrames) {
    actor->Start(actor->After(Seconds(1), "second"));
    actor->Start(actor->After(Seconds(0), "zero"));
    actor->Start(actor->After(EndOfFrame(), "end"));
    actor->Start(actor->Around(actor->After(Until([] { return Time::Frame() == 5; }), "until")));
    // An empty routine can be awaited too; its awaiter goes on in the next frame.
    actor->Start(actor->Around(Routine()));
    bench.RunFor(2);
    // A wait of zero seconds still takes a frame, and the end of frame 1 comes after the other
    // notes of that frame.
    EXPECT_THAT(*Actor::notes,
                ElementsAre("before@0", "before@0", "zero@1", "after@1", "end@1", "until@5", "after@5", "second@60"));
}

TEST_F(RoutineTest, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetScale(0);
    actor->Start(actor->After(Seconds(0.1f), "scaled"));
    // No physics step comes while time stands still, so this one never wakes.
    actor->Start(actor->After(FixedStep(), "physics"));
    actor->Start(actor->After(RealSeconds(0.5f), "real"));
    bench.RunFor(2);
    EXPECT_THAT(*Actor::notes, ElementsAre("real@30"));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWaitAndStrandsItsAwaiter) {
    const auto other = NewActor();
    // The awaited routine is stopped rather than finished, so this awaiter is never resumed. The
    // next line is the ordinary case for comparison.
    other->Start(other->Awaits(actor->Start(actor->StopsItself()), "stranded"));
    other->Start(other->Awaits(other->Start(other->After(NextFrame(), "done")), "resumed"));
    bench.RunFor(1);
    EXPECT_THAT(*Actor::notes, ElementsAre("runs on@1", "done@1", "resumed@1"));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesForGoodButDisablingAndDelayedCallsGoOn) {
    const auto disabled = NewActor();
    actor->Start(actor->After(Seconds(0.5f), "deactivated"));
    actor->Invoke({actor, [this] { actor->Note("call"); }}, 1);
    disabled->Start(disabled->After(Seconds(0.5f), "disabled"));
    disabled->SetEnabled(false);
    actor->Owner().SetActive(false);
    // Activating the object again does not bring back the routine that was stopped, while the
    // delayed call still arrives on frame 60.
    actor->Owner().SetActive(true);
    bench.RunFor(2);
    EXPECT_THAT(*Actor::notes, ElementsAre("disabled@30", "call@60"));
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsComponentWhoeverRunsIt) {
    const auto doomed = NewActor();
    // The routine belongs to one component and is run by another. When its owner dies it ends
    // early, and its awaiter goes on instead of hanging.
    actor->Start(actor->Around(doomed->After(Seconds(1), "never")));
    doomed->Owner().Destroy();
    bench.RunFor(2);
    EXPECT_THAT(*Actor::notes, ElementsAre("before@0", "after@2"));
}

TEST_F(RoutineTest, AnExceptionEndsOneRoutineAndIsLogged) {
    actor->Start(actor->Around(actor->Throws()));
    actor->Start(actor->After(Seconds(0.5f), "other"));
    bench.RunFor(1);
    // There is no "after": the awaiter of a routine that throws is not resumed, while the
    // unrelated one is unharmed.
    EXPECT_THAT(*Actor::notes, ElementsAre("before@0", "other@30"));
    EXPECT_THAT(bench.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(RoutineTest, UnloadingASceneFreesItsRunningRoutines) {
    actor->Start(actor->Around(actor->After(Seconds(1), "never")));
    Stage::Load("Second");
    bench.RunFor(2);
    EXPECT_THAT(*Actor::notes, ElementsAre("before@0"));
    // The suspended pair must be released, not merely left unresumed.
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

}  // namespace
