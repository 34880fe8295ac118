/*
 * Steps routines whose waits are over and ties each to a host object. `Run` goes through the list
 * for one pass, `Resume` turns the outcome of a step into a state, and `Advance` works from the
 * innermost nested routine outwards. Stopping only sets the state, so a routine may stop itself
 * while it runs; `Sweep` later frees the frames of listed ones. `Sweep` must stay out of a pass,
 * since `Run` goes by index.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

struct RunningRoutine {
    enum class State { Running, Finished, Stopped };

    Routine routine;
    ObjectId host;
    // Noted at the start, because the host may be gone by the time an error is logged under its
    // type.
    const std::type_info* hostType = nullptr;
    State state = State::Running;

    bool IsRunning() const { return state == State::Running && host.IsAlive(); }
};

namespace {

struct Routines {
    std::vector<std::shared_ptr<RunningRoutine>> all;

    /// Frees the frames of those that have ended, which handles would otherwise keep.
    void Sweep() {
        std::vector<Routine> ended;  // destroyed last: their locals may start routines
        std::erase_if(all, [&](const auto& running) {
            if (running->IsRunning()) return false;
            ended.push_back(std::move(running->routine));
            return true;
        });
    }

    ~Routines() {
        // Locals destroyed by `Sweep` may start routines, which still land in this list and need
        // another round.
        while (!all.empty()) {
            for (const auto& running : all) running->state = RunningRoutine::State::Stopped;
            Sweep();
        }
    }
};
RunState<Routines> routines;

}  // namespace

bool RoutineHandle::IsRunning() const {
    return _running && _running->IsRunning();
}

// An empty handle counts as finished, but a stopped routine does not, so whoever awaits its handle
// waits on.
bool RoutineHandle::IsFinished() const {
    return !_running || _running->state == RunningRoutine::State::Finished;
}

void RoutineHandle::Stop() const {
    if (IsRunning()) _running->state = RunningRoutine::State::Stopped;
}

Wait RoutineHandle::AsWait() const {
    return Until([handle = *this] { return handle.IsFinished(); });
}

// It is its own host and is not in the scheduler's list, so it moves only when `Advance` is
// called.
RoutineRunner::RoutineRunner(Routine routine)
    : _running(std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), Id(), &typeid(RoutineRunner)})) {}

bool RoutineRunner::Advance() {
    Scheduler::Resume(*_running, Scheduler::Pass::Frame);
    return _running->IsRunning();
}

RoutineHandle Scheduler::Start(const Object& host, Routine routine) {
    RoutineHandle handle = Add(host, std::move(routine));
    // Runs to the first wait before returning, so the handle may already be finished.
    Begin(handle);
    return handle;
}

RoutineHandle Scheduler::Add(const Object& host, Routine routine) {
    routines->all.push_back(
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), host.Id(), &typeid(host)}));
    return RoutineHandle(routines->all.back());
}

void Scheduler::Begin(const RoutineHandle& handle) {
    Resume(*handle._running, Pass::Frame);
}

void Scheduler::Run(Pass pass) {
    auto& all = routines->all;
    // Those started during the pass have had their step.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) Resume(*all[i], pass);
}

void Scheduler::Sweep() {
    routines->Sweep();
}

std::size_t Scheduler::RunningCount() {
    // Includes those that have ended since the last `Sweep`.
    return routines->all.size();
}

void Scheduler::Resume(RunningRoutine& running, Pass pass) {
    if (!running.IsRunning()) return;
    try {
        // A routine stopped during its own last step stays `Stopped`.
        if (!Advance(running.routine, running, pass) && running.state == RunningRoutine::State::Running) {
            running.state = RunningRoutine::State::Finished;
        }
    } catch (const std::exception& exception) {
        running.state = RunningRoutine::State::Stopped;
        Log::Exception(exception, "a routine of " + ShortTypeName(*running.hostType));
    }
}

/// Runs a routine and those nested in it as far as they can go now. False once it has ended.
bool Scheduler::Advance(Routine& routine, const RunningRoutine& running, Pass pass) {
    if (!routine) return false;
    Routine::promise_type& promise = routine._handle.promise();
    // A nested routine that ends this way lets its parent go on, as if it had returned.
    if (promise.HasLostOwner()) return false;
    if (promise._wait.kind != Wait::Kind::Nested && !IsWaitOver(promise, pass)) return true;
    // A child awaited just now starts in the same pass, and a parent goes on as soon as its child
    // ends, without losing a frame.
    do {
        if (promise._wait.kind == Wait::Kind::Nested) {
            try {
                if (Advance(*promise._wait.nested, running, pass)) return true;
            } catch (...) {
                // The parent gets the error at its `co_await` if it may still run; otherwise it
                // passes up to `Resume`.
                if (!running.IsRunning() || promise.HasLostOwner()) throw;
                promise._error = std::current_exception();
            }
            // The child's step may have stopped the routine or ended its host. True keeps `Resume`
            // from marking it finished.
            if (!running.IsRunning()) return true;
        }
        if (!routine.Step()) return false;
    } while (promise._wait.kind == Wait::Kind::Nested && running.IsRunning());
    return true;
}

bool Scheduler::IsWaitOver(const Routine::promise_type& promise, Pass pass) {
    using enum Wait::Kind;
    const Wait& wait = promise._wait;
    if (wait.kind == None) return true;
    if (wait.kind == EndOfFrame) return pass == Pass::EndOfFrame;
    if (wait.kind == FixedStep) return pass == Pass::FixedStep;
    // A timed wait or condition set in this frame cannot end in it: `Until` costs a frame even if
    // its condition already holds.
    if (pass != Pass::Frame || promise._waitFrame == Time::Frame()) return false;
    switch (wait.kind) {
        case Seconds: return Time::Now() >= promise._deadline;
        case RealSeconds: return Time::RealNow() >= promise._deadline;
        case Condition: return wait.condition();
        default: return true;
    }
}

}  // namespace engine
