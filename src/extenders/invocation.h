// Raising callbacks and events that may have no listener. A listener's exception reaches the raiser.
#pragma once

#include <functional>

#include "engine/script.h"

namespace Torvane::Extenders {

/// An event whose listeners answer; raising it gives the last answer, or the default when nobody listens.
template <class Result, class... Args>
class Funk {
public:
    /// A listener writes its answer into the first argument.
    using Listener = Callback<Result&, Args...>;

    void operator+=(Listener listener) { _event += std::move(listener); }
    void operator-=(const Listener& listener) { _event -= listener; }
    Result operator()(Args... args) const {
        Result answer{};
        _event(answer, args...);
        return answer;
    }
    std::vector<Listener> Listeners() const { return _event.Listeners(); }
    explicit operator bool() const { return bool(_event); }
    void Clear() { _event.Clear(); }

private:
    Event<Result&, Args...> _event;
};

/// Callbacks and events are safe to raise as they are; these also take a `std::function`.
inline namespace ActionFunkExtender {

template <class Action>
bool HasSubscriptions(Action&& action) {
    return bool(action);
}

template <class Action, class... Args>
auto InvokeSafe(Action&& action, Args&&... args) {
    using Result = std::invoke_result_t<Action, Args...>;
    return HasSubscriptions(action) ? action(std::forward<Args>(args)...) : Result();
}

/// Removes the listeners of `desubscriber` wherever they stand together and in that order.
template <class Action>
void UnsubscribeSafe(Action& action, const Action& desubscriber) {
    auto listeners = action.Listeners();
    const auto run = desubscriber.Listeners();
    while (const auto found = std::ranges::find_end(listeners, run)) listeners.erase(found.begin(), found.end());
    action.Clear();
    for (const auto& listener : listeners) action += listener;
}

/// Removes every occurrence, where `-=` removes the last.
template <class Action>
void UnsubscribeSafe(Action& action, const typename Action::Listener& desubscriber) {
    for (auto count = std::ranges::count(action.Listeners(), desubscriber); count > 0; --count) action -= desubscriber;
}

/// Whether the id names a component of a loaded scene.
bool IsBehaviour(ObjectId id);

/// Calls only the listeners that components own, active or not.
template <class... Args>
void InvokeOnlyActiveBehaviours(const Event<Args...>& action, std::type_identity_t<Args>... args) {
    for (const auto& listener : action.Listeners()) {
        if (IsBehaviour(listener.OwnerId())) listener(args...);
    }
}

}  // namespace ActionFunkExtender
}  // namespace Torvane::Extenders
