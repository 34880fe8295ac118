/*
 * Drives a component's life and its timed work. Changes of state meet in `Sync`, which compares
 * what should hold with what was last announced and calls the handlers for the difference.
 * Routines and delayed calls both pass through `Launch` into `_tasks`, where `isDelayedCall` keeps
 * them apart: the `Stop` methods leave delayed calls running, and `CancelInvoke` leaves routines.
 */
#include "engine/scene/component.h"

#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Routine CallLater(Callback<> call, float delay, float period) {
    co_await Seconds(delay);
    call();
    // A period of 0 means a single call. Delay 2 and period 3 call after about 2, 5 and 8 seconds.
    while (period > 0) {
        co_await Seconds(period);
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Sync();
}

void Component::Sync() {
    const auto isAwake = [this] { return _owner->_active && !_dying; };
    // Needs an active object but not an enabled component. The flag is set before the call, so a
    // nested `Sync` cannot create twice.
    if (isAwake() && !std::exchange(_created, true)) Lifecycle::Call(*this, &Component::OnCreate);
    // Asks again whether it is awake, as `OnCreate` may have switched the object off or destroyed
    // the component.
    const bool live = _enabled && isAwake();
    // `_live` is updated before the handler runs, so a handler that changes the state again is
    // compared with the new value.
    if (live == std::exchange(_live, live)) return;
    if (live) Lifecycle::Enlist(*this);
    Lifecycle::Call(*this, live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(this);
}

void Component::DestroyImmediate() {
    Lifecycle::Destroy(*this);
}

RoutineHandle Component::Start(std::string name, Routine routine) {
    // A disabled component may start routines, as just the object's state counts. Delayed calls go
    // straight to `Launch` and skip this check.
    if (_owner->_active && IsAlive()) return Launch(std::move(name), std::move(routine), false);
    Log::Warning("A routine cannot start on the inactive object \"{}\"", _owner->name);
    return {};
}

RoutineHandle Component::Launch(std::string name, Routine routine, bool isDelayedCall) {
    // Clears out finished tasks at each launch, so the list does not grow without end.
    std::erase_if(_tasks, [](const Task& task) { return !task.handle.IsRunning(); });
    RoutineHandle handle = Scheduler::Add(*this, std::move(routine));
    _tasks.push_back({std::move(name), handle, isDelayedCall});
    // Comes after the task is listed, so that code run from here can already find it by name.
    Scheduler::Begin(handle);
    return handle;
}

void Component::Stop(std::string_view name) {
    for (const Task& task : _tasks) {
        if (!task.isDelayedCall && task.name == name) task.handle.Stop();
    }
}

void Component::StopAllRoutines() {
    for (const Task& task : _tasks) {
        if (!task.isDelayedCall) task.handle.Stop();
    }
}

Callback<> Component::NamedCall(const std::string& method) {
    const Schema::MethodInfo* found = _type->schema.FindMethod(method);
    // Fails when the call is set up, not after the delay has passed.
    if (!found) throw std::invalid_argument(fmt::format("{} describes no method {}", _type->name, Quoted(method)));
    return {this, [this, found] { found->Call(*this, {}); }};
}

RoutineHandle Component::Invoke(Callback<> call, float delay, std::string name) {
    return InvokeRepeating(std::move(call), delay, 0, std::move(name));
}

RoutineHandle Component::Invoke(const std::string& method, float delay) {
    // The method's name also names the task, which lets `IsInvoking` and `CancelInvoke` find it.
    return Invoke(NamedCall(method), delay, method);
}

RoutineHandle Component::InvokeRepeating(Callback<> call, float delay, float period, std::string name) {
    return Launch(std::move(name), CallLater(std::move(call), delay, period), true);
}

RoutineHandle Component::InvokeRepeating(const std::string& method, float delay, float period) {
    return InvokeRepeating(NamedCall(method), delay, period, method);
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(_tasks.begin(), _tasks.end(), [&](const Task& task) {
        // Finished tasks stay listed until the next launch, so being in the list is not enough.
        return task.isDelayedCall && task.name == name && task.handle.IsRunning();
    });
}

void Component::CancelInvoke(std::string_view name) {
    for (const Task& task : _tasks) {
        if (task.isDelayedCall && task.name == name) task.handle.Stop();
    }
}

void Component::CancelInvoke() {
    for (const Task& task : _tasks) {
        if (task.isDelayedCall) task.handle.Stop();
    }
}

}  // namespace engine
