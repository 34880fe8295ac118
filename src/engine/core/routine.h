// Scripts that wait: lazy coroutines, and the things they can wait for.
#pragma once

#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Routine;

/// What a routine is waiting for. Every wait but `EndOfFrame` and `FixedStep` lasts at least until the next frame.
struct Wait {
    enum class Kind { None, Frame, Seconds, RealSeconds, Condition, EndOfFrame, FixedStep, Nested };

    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
    /// The routine being awaited, which the awaiting one owns.
    Routine* nested = nullptr;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Resumes after the next physics step.
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
template <class F>
Wait While(F condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A script that can `co_await` a `Wait`, another `Routine`, or anything with a `Wait AsWait() const`
/// (a running routine, a sound, a tween). Nothing runs until it is started or awaited.
///
/// Take parameters by value, and never make a capturing lambda a routine. A member routine of an `Object` ends when
/// that object dies, whoever runs it. An exception passes up through the awaiting routines, like a call.
/// `co_yield value` waits a frame and leaves a result, which `co_await routine` returns.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// An empty routine; awaiting it costs one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    explicit operator bool() const { return bool(_handle); }

    /// Stepping by hand: runs to the next wait, whether or not the last one is over. False once it has ended.
    bool Step();
    /// What the last step stopped at.
    const Wait& Current() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : _owner(self.Id()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    template <class T>
        requires requires(const T& waitable) { waitable.AsWait(); }
    std::suspend_always await_transform(const T& waitable) {
        return await_transform(waitable.AsWait());
    }

    struct NestedAwaiter {
        promise_type& parent;
        Routine child;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>);
        std::any await_resume();
    };
    NestedAwaiter await_transform(Routine child) { return {*this, std::move(child)}; }

    std::suspend_always yield_value(std::any value);

private:
    friend class Routine;
    friend class Scheduler;

    bool HasLostOwner() const { return _owner && !_owner.IsAlive(); }

    Wait _wait;
    std::int64_t _waitFrame = 0;
    double _deadline = 0;
    ObjectId _owner;
    std::exception_ptr _error;
    std::any _result;
};

}  // namespace engine
