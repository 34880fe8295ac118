// Runs started routines. Scripts use it through `Component::Start`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct RunningRoutine;

/// A started routine. The handle stays safe after the end; an empty one counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Whether this handle ever named a routine.
    explicit operator bool() const { return _running != nullptr; }
    bool IsRunning() const;
    /// Whether it ran to its end, as opposed to being stopped or failing.
    bool IsFinished() const;
    /// A routine may stop itself; it then runs on to its next wait.
    void Stop() const;
    /// Awaiting a routine that was stopped never resumes.
    Wait AsWait() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    std::shared_ptr<RunningRoutine> _running;
};

/// Runs one routine outside the frame loop, as the test driver's players do between frames.
class RoutineRunner : public Object {
public:
    explicit RoutineRunner(Routine routine);

    /// Resumes the routine if its wait is over. False once it has ended.
    bool Advance();

private:
    std::shared_ptr<RunningRoutine> _running;
};

class Scheduler {
public:
    enum class Pass { Frame, FixedStep, EndOfFrame };

    /// Runs the first step at once. The routine stops when `host` dies.
    static RoutineHandle Start(const Object& host, Routine routine);
    /// Resumes, in the order of starting, the routines whose wait is over.
    static void Run(Pass pass);
    /// Frees the routines that have ended. Not while one is running.
    static void Sweep();
    static std::size_t RunningCount();

private:
    friend class Component;
    friend class RoutineRunner;

    /// For a host that must know the handle before the first step runs.
    static RoutineHandle Add(const Object& host, Routine routine);
    static void Begin(const RoutineHandle& handle);

    static void Resume(RunningRoutine& running, Pass pass);
    static bool Advance(Routine& routine, const RunningRoutine& running, Pass pass);
    static bool IsWaitOver(const Routine::promise_type& promise, Pass pass);
};

}  // namespace engine
