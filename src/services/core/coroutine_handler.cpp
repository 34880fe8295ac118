/*
 * Runs routines for callers that have no component, on one of two hosts: the agent on the service
 * container, or a component on an object made in the scene on demand. The delayed calls wrap their
 * callback in a routine and hand it to `Start`, where `undestroyable` becomes the opposite of
 * `bindOnScene`.
 */
#include "services/core/coroutine_handler.h"

#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

RunState<Ref<CoroutineHandler::ForThisScene>> coroutinesOnScene;

void RequireCallback(const Callback<>& callback) {
    if (callback == nullptr) throw std::invalid_argument("callback is missing");
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    if (!bindOnScene) {
        CheckAgent();
        return agent()->Component::Start(std::move(routine));
    }
    auto& host = *coroutinesOnScene;
    // Once the scene has taken its object away the reference is empty, and the next start makes a
    // new host.
    if (!host) host = CreateObject("CoroutineOnScene")->Add<ForThisScene>();
    return host->Start(std::move(routine));
}

void CoroutineHandler::StopAllOnScene() {
    if (const auto host = *coroutinesOnScene) host->StopAllRoutines();
}

Routine CoroutineHandler::Wait(float delay, Callback<> callback, bool repeating, bool realtime) {
    return InstructionCallback(realtime ? WaitRealtime(delay) : Seconds(delay), std::move(callback), repeating);
}

void CoroutineHandler::Call(const Callback<>& callback) {
    // A throw ends here, so a repeating routine goes on to its next wait.
    Utils::Try("CoroutineHandler", callback);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Callback<> callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(Callback<> callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // After a frame of 0.016 s, a time of 0.01 goes to the queue, while 0.02 starts a routine.
    if (time < Time::Delta()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(CoroutineHandler::Wait(time, std::move(callback), false, realtime), !undestroyable);
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
    return CoroutineHandler::Start(CoroutineHandler::Wait(repeat_rate, std::move(callback), true, realtime),
                                   !undestroyable);
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle handle, Callback<> complete, bool bindOnScene) {
    return CoroutineHandler::Start(std::move(handle), std::move(complete), bindOnScene);
}

}  // namespace KUZ
