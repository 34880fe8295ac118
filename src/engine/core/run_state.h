// Static state that belongs to one run of the game.
#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(void* state, void (*reset)(void*));
}

/// Destroys all run state, newest first. The `Engine` calls it last of all.
void EndRun();

/// The state of a "static class": made on first use, destroyed with the running `Engine`.
///
///     RunState<Scores> scores;   // at namespace scope, or `static inline` in a class
///     scores->best = 3;
template <class T>
class RunState {
public:
    constexpr RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() {
        if (!_value) {
            _value = new T();
            detail::AtEndOfRun(this, [](void* state) {
                auto& self = *static_cast<RunState*>(state);
                delete self._value;
                self._value = nullptr;
            });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

    /// Whether anything has used the state in this run.
    bool Exists() const { return _value != nullptr; }

private:
    T* _value = nullptr;
};

}  // namespace engine
