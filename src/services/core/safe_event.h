// Events whose listeners cannot break each other or the raiser.
#pragma once

#include <map>

#include "services/core/utils.h"

namespace KUZ {

/// Holds each listener once, in the order of adding. One that throws is logged and removed.
template <class... Args>
class SafeEvent {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) {
        std::erase_if(_listeners, [](const auto& entry) { return !entry.second; });
        if (listener && Place(listener) == _listeners.end()) _listeners.emplace(++_lastTicket, std::move(listener));
    }
    void operator-=(const Listener& listener) {
        if (const auto place = Place(listener); place != _listeners.end()) _listeners.erase(place);
    }

    int Count() const {
        return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& e) { return bool(e.second); }));
    }
    explicit operator bool() const { return Count() > 0; }
    void Clear() { _listeners.clear(); }

    /// A listener added during the pass is reached in it, unless the last one added it.
    void Invoke(Args... args) {
        for (auto next = _listeners.begin(); next != _listeners.end();) {
            const auto ticket = next->first;
            const Listener listener = next->second;
            const bool isLast = std::next(next) == _listeners.end();
            if (!Utils::Try("SafeEvent", [&] { listener(args...); })) _listeners.erase(ticket);
            next = isLast ? _listeners.end() : _listeners.upper_bound(ticket);
        }
    }

    /// Listeners added during the pass stay for the next one.
    void InvokeAndClear(Args... args) {
        for (const auto& entry : std::exchange(_listeners, {})) Utils::Try("SafeEvent", [&] { entry.second(args...); });
    }

private:
    auto Place(const Listener& listener) {
        return std::ranges::find_if(_listeners, [&](const auto& entry) { return entry.second == listener; });
    }

    /// Keyed by a rising ticket, so that a pass finds its place again whatever the listeners add or remove.
    std::map<std::uint64_t, Listener> _listeners;
    std::uint64_t _lastTicket = 0;
};

/// A safe event for use as a static. Its listeners end with the run.
template <class... Args>
class StaticSafeEvent {
public:
    /// `beforeAdd` starts whatever raises the event.
    constexpr explicit StaticSafeEvent(void (*beforeAdd)() = nullptr) : _beforeAdd(beforeAdd) {}

    void operator+=(Callback<Args...> listener) {
        if (_beforeAdd) _beforeAdd();
        *_event += std::move(listener);
    }
    void operator-=(const Callback<Args...>& listener) { *_event -= listener; }

    int Count() { return _event->Count(); }
    explicit operator bool() { return bool(*_event); }
    void Clear() { _event->Clear(); }
    void Invoke(Args... args) { _event->Invoke(args...); }
    void InvokeAndClear(Args... args) { _event->InvokeAndClear(args...); }

private:
    RunState<SafeEvent<Args...>> _event;
    void (*_beforeAdd)();
};

}  // namespace KUZ
