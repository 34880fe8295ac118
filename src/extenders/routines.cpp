/*
 * Joins routines into longer ones by awaiting them in turn, and records the progress of a watched
 * run. Actions first become routines through `Calling`, so waiting and appending need only one
 * form. A watched run writes its state and result into the `Run` that copies of a tracker share.
 */
#include "extenders/routines.h"

namespace Torvane::Extenders {
namespace {

// An empty action with an owner id gets past the check; one with neither throws. The final
// `co_return` is what makes this function a coroutine.
Routine Calling(Callback<> action) {
    if (!action && !action.OwnerId()) throw MissingObject("A routine has no action to call");
    action();
    co_return;
}

// Both parameters are taken by value, so they live in the coroutine frame across the suspensions.
Routine After(Wait wait, Routine routine) {
    co_await std::move(wait);
    co_await std::move(routine);
}

}  // namespace

// Holds its own pointer to the run, which therefore outlives the tracker if that is dropped first.
Routine CoroutineTracker::Watch(Routine routine, std::shared_ptr<Run> run) {
    run->state = CoroutineState::Working;
    run->result = co_await std::move(routine);
    // An empty `std::any` has the type `void`, so a routine that yielded nothing fails the check
    // of a `ResultTracker<int>`.
    if (const auto* type = run->resultType; type && *type != run->result.type()) {
        const std::string name = *type == typeid(std::string) ? "String" : ShortTypeName(*type);
        throw std::logic_error("Return value is not type of " + name);
    }
    // Set last: after an exception above the state stays `Working`, and `Result()` keeps refusing.
    run->state = CoroutineState::Finished;
}

inline namespace RoutineExtender {

Routine GetEmpty() {
    co_await NextFrame();
}

Routine Append(Routine routine, std::vector<Routine> others) {
    co_await std::move(routine);
    for (Routine& other : others) co_await std::move(other);
}

Routine Append(Routine routine, Callback<> action) {
    return Append(std::move(routine), Calling(std::move(action)));
}

Routine AppendDelay(Routine routine, float seconds) {
    co_await std::move(routine);
    co_await Seconds(seconds);
}

Routine RunWithDelay(float seconds, Routine routine) {
    return After(Seconds(seconds), std::move(routine));
}

Routine RunWithDelay(float seconds, Callback<> action) {
    return RunWithDelay(seconds, Calling(std::move(action)));
}

Routine RunWhenConditionBecomeTrue(Routine routine, Condition condition) {
    return After(Until(std::move(condition)), std::move(routine));
}

Routine RunWhenConditionBecomeTrue(Callback<> action, Condition condition) {
    return After(Until(std::move(condition)), Calling(std::move(action)));
}

Routine RunWhenConditionBecomeFalse(Routine routine, Condition condition) {
    return After(While(std::move(condition)), std::move(routine));
}

Routine RunWhenConditionBecomeFalse(Callback<> action, Condition condition) {
    return After(While(std::move(condition)), Calling(std::move(action)));
}

}  // namespace RoutineExtender
}  // namespace Torvane::Extenders
