/*
 * Carries a coroutine from one wait to the next. Each `co_await` or `co_yield` leaves its wait,
 * the current frame and a deadline in the promise, where the scheduler reads them before it calls
 * `Step` again.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"

namespace engine {

bool Routine::Step() {
    if (!_handle || _handle.done() || _handle.promise().HasLostOwner()) return false;
    _handle.resume();
    if (!_handle.done()) return true;
    // Taken out of the promise, so that it is thrown only once.
    if (auto error = std::exchange(_handle.promise()._error, nullptr)) std::rethrow_exception(error);
    return false;
}

const Wait& Routine::Current() const {
    static const Wait none;
    return _handle && !_handle.done() ? _handle.promise()._wait : none;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    // Frame lengths are floats, so sixty of them may add up to a hair under a second.
    constexpr double Tolerance = 1e-6;
    _wait = std::move(wait);
    _waitFrame = Time::Frame();
    _deadline = (_wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + _wait.seconds - Tolerance;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(std::any value) {
    _result = std::move(value);
    return await_transform(NextFrame());
}

void Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<>) {
    // The child is not run here, only pointed at. It lives in the awaiter, inside the parent's
    // suspended frame, so the pointer holds until the parent resumes.
    parent.await_transform(child ? Wait{.kind = Wait::Kind::Nested, .nested = &child} : NextFrame());
}

std::any Routine::promise_type::NestedAwaiter::await_resume() {
    // Put there by the scheduler when the child threw, so that the parent can catch it at its
    // `co_await`.
    if (auto error = std::exchange(parent._error, nullptr)) std::rethrow_exception(error);
    return child ? std::move(child._handle.promise()._result) : std::any();
}

}  // namespace engine
