// Larger routines made of smaller ones, and trackers that watch them.
#pragma once

#include <functional>
#include <memory>

#include "engine/script.h"

namespace Torvane::Extenders {

using Condition = std::function<bool()>;

enum class CoroutineState { NotStarted, Working, Finished };

/// Watches one run of a routine. Copies watch the same run, and one that was stopped stays `Working`.
///
///     _flight = GetTrack(MoveOverSeconds(parcel, cart, 1));
///     Start(_flight->CoroutineTarget());
class CoroutineTracker {
public:
    explicit CoroutineTracker(Routine routine = {}) : _run(std::make_shared<Run>(std::move(routine))) {}

    /// The routine to start, once.
    Routine CoroutineTarget() const { return Watch(std::move(_run->routine)); }
    CoroutineState State() const { return _run->state; }
    bool IsCoroutineFinished() const { return State() == CoroutineState::Finished; }
    Routine Watch(Routine routine) const { return Watch(std::move(routine), _run); }

protected:
    struct Run {
        Routine routine;
        CoroutineState state = CoroutineState::NotStarted;
        /// Null when any result, or none, will do.
        const std::type_info* resultType = nullptr;
        std::any result;
    };

    std::shared_ptr<Run> _run;

private:
    static Routine Watch(Routine routine, std::shared_ptr<Run> run);
};

/// Also keeps the routine's last `co_yield`, which must be a `T`.
template <class T>
class ResultTracker : public CoroutineTracker {
public:
    explicit ResultTracker(Routine routine = {}) : CoroutineTracker(std::move(routine)) {
        _run->resultType = &typeid(T);
    }

    T Result() const {
        if (!IsCoroutineFinished()) throw std::logic_error("Coroutine is not finished yet.");
        return std::any_cast<T>(_run->result);
    }
    void SetResult(T result) { _run->result = std::move(result); }
};

/// Nothing here starts anything. An action that was never given is an error when its turn comes; one whose owner has
/// died is skipped.
inline namespace RoutineExtender {

/// Waits one frame.
Routine GetEmpty();

Routine Append(Routine routine, std::vector<Routine> others);
template <std::same_as<Routine>... More>
Routine Append(Routine routine, Routine next, More... more) {
    co_await std::move(routine);
    co_await std::move(next);
    (co_await std::move(more), ...);
}
Routine Append(Routine routine, Callback<> action);
template <class T>
    requires(!std::same_as<T, Routine>)
Routine Append(Routine routine, T param, std::type_identity_t<Callback<T>> action) {
    if (action == nullptr) return Append(std::move(routine), Callback<>());
    return Append(std::move(routine), Unowned([=] { action(param); }));
}
Routine AppendDelay(Routine routine, float seconds);

Routine RunWithDelay(float seconds, Routine routine);
Routine RunWithDelay(float seconds, Callback<> action);
Routine RunWhenConditionBecomeTrue(Routine routine, Condition condition);
Routine RunWhenConditionBecomeTrue(Callback<> action, Condition condition);
Routine RunWhenConditionBecomeFalse(Routine routine, Condition condition);
Routine RunWhenConditionBecomeFalse(Callback<> action, Condition condition);

inline Routine Track(Routine routine, const CoroutineTracker& tracker) {
    return tracker.Watch(std::move(routine));
}
inline std::shared_ptr<CoroutineTracker> GetTrack(Routine routine) {
    return std::make_shared<CoroutineTracker>(std::move(routine));
}
template <class T>
std::shared_ptr<ResultTracker<T>> GetTrack(Routine routine) {
    return std::make_shared<ResultTracker<T>>(std::move(routine));
}

}  // namespace RoutineExtender

/// These start the routines above on a component.
inline namespace BehaviourExtender {

inline RoutineHandle StartWithDelay(Ref<Component> script, float seconds, Routine routine) {
    return script->Start(RunWithDelay(seconds, std::move(routine)));
}
inline RoutineHandle StartWithDelay(Ref<Component> script, float seconds, Callback<> action) {
    return script->Start(RunWithDelay(seconds, std::move(action)));
}
inline RoutineHandle StarWhenConditionBecomeTrue(Ref<Component> script, Routine routine, Condition condition) {
    return script->Start(RunWhenConditionBecomeTrue(std::move(routine), std::move(condition)));
}
inline RoutineHandle StarWhenConditionBecomeTrue(Ref<Component> script, Callback<> action, Condition condition) {
    return script->Start(RunWhenConditionBecomeTrue(std::move(action), std::move(condition)));
}
inline RoutineHandle StartWhenConditionBecomeFalse(Ref<Component> script, Routine routine, Condition condition) {
    return script->Start(RunWhenConditionBecomeFalse(std::move(routine), std::move(condition)));
}
inline RoutineHandle StartWhenConditionBecomeFalse(Ref<Component> script, Callback<> action, Condition condition) {
    return script->Start(RunWhenConditionBecomeFalse(std::move(action), std::move(condition)));
}

template <class T>
std::shared_ptr<ResultTracker<T>> StartTrackedRoutine(Ref<Component> script, Routine routine) {
    auto tracker = GetTrack<T>(std::move(routine));
    script->Start(tracker->CoroutineTarget());
    return tracker;
}

}  // namespace BehaviourExtender
}  // namespace Torvane::Extenders
