// Callbacks that never fire into a dead object, and events made of them.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/run_state.h"

namespace engine {

/// Marks a capturing lambda whose captures outlive every call of it.
template <class F>
struct Unowned {
    F function;
};
template <class F>
Unowned(F) -> Unowned<F>;

/// Something to call later, dropped when its owner dies.
///
///     {this, &Cart::OnFull}        a method; equal to any other made of the same two
///     {this, [this, n] { ... }}    a lambda; equal to its own copies
///     &FreeFunction                or a lambda without captures
///     Unowned([&] { ... })         no owner: the caller answers for the captures
///
/// The function may take all the arguments or none. Calling an empty or dropped callback does nothing.
template <class... Args>
class Callback {
    template <class F, class... Bound>
    static constexpr bool Fits = std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires((std::is_empty_v<F> || std::is_pointer_v<F>) && Fits<F>)
    Callback(F function) : _target(std::make_shared<Function<F>>(function)) {}

    template <class F>
    Callback(Unowned<F> unowned) : _target(std::make_shared<Function<F>>(std::move(unowned.function))) {}

    template <class F>
        requires(!std::is_member_pointer_v<F> && Fits<F>)
    Callback(const Object* owner, F function)
        : _target(std::make_shared<Function<F>>(std::move(function))), _owner(owner->Id()) {}

    template <std::derived_from<Object> T, class C, class M>
    Callback(T* owner, M C::* method)
        : _target(std::make_shared<Function<Method<C, M>>>(Method<C, M>{owner, method})), _owner(owner->Id()) {}

    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(owner.operator->(), std::move(function)) {}

    explicit operator bool() const { return _target && (!_owner || _owner.IsAlive()); }
    /// Empty when there is no owner.
    ObjectId OwnerId() const { return _owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto keep = _target;  // the call may overwrite this very callback
        keep->Call(args...);
    }

    bool operator==(const Callback& other) const {
        if (_owner != other._owner) return false;
        return _target == other._target || (_target && other._target && _target->Equals(*other._target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class C, class M>
    struct Method {
        C* object;
        M C::* method;

        void operator()(Args... args) const {
            if constexpr (std::is_invocable_v<M C::*, C*, Args...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        }
        bool operator==(const Method&) const = default;
    };

    template <class F>
    struct Function final : Target {
        explicit Function(F wrapped) : function(std::move(wrapped)) {}

        void Call(Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }
        bool Equals(const Target& other) const override {
            if constexpr (std::equality_comparable<F>) {
                const auto* same = dynamic_cast<const Function*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        F function;
    };

    std::shared_ptr<Target> _target;
    ObjectId _owner;
};

/// An ordered list of callbacks. It allows duplicates, raises on a snapshot and removes by equality.
/// An exception from a listener ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) {
        if (!listener) return;
        auto listeners = Listeners();
        listeners.push_back(std::move(listener));
        Replace(std::move(listeners));
    }

    /// Removes the last listener that equals `listener`.
    void operator-=(const Listener& listener) {
        auto listeners = Listeners();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
        Replace(std::move(listeners));
    }

    void operator()(Args... args) const {
        if (const auto snapshot = _listeners) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

    /// The listeners whose owners are alive, in order.
    std::vector<Listener> Listeners() const {
        std::vector<Listener> alive;
        if (!_listeners) return alive;
        for (const Listener& listener : *_listeners) {
            if (listener) alive.push_back(listener);
        }
        return alive;
    }

    /// Whether anybody listens.
    explicit operator bool() const {
        return _listeners &&
               std::any_of(_listeners->begin(), _listeners->end(), [](const Listener& l) { return bool(l); });
    }

    void Clear() { _listeners.reset(); }

private:
    void Replace(std::vector<Listener> listeners) {
        _listeners = std::make_shared<const std::vector<Listener>>(std::move(listeners));
    }

    std::shared_ptr<const std::vector<Listener>> _listeners;
};

/// An event for use as a static: `static inline StaticEvent<int> OnScored;`. Its listeners end with the run.
template <class... Args>
class StaticEvent {
public:
    void operator+=(Callback<Args...> listener) { *_event += std::move(listener); }
    void operator-=(const Callback<Args...>& listener) { *_event -= listener; }
    void operator()(Args... args) { (*_event)(args...); }
    explicit operator bool() { return bool(*_event); }
    void Clear() { _event->Clear(); }
    Event<Args...>& Get() { return *_event; }

private:
    RunState<Event<Args...>> _event;
};

extern template class Callback<>;
extern template class Event<>;

}  // namespace engine
