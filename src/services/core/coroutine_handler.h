// Routines and delayed calls for code that has no component of its own to run them.
#pragma once

#include "services/core/service_container.h"

namespace KUZ {

/// What is bound on the scene stops when that unloads; the rest runs on across scene loads.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    class ForThisScene final : public Component {};

    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    /// Starts `InstructionCallback`.
    template <class Instruction>
    static RoutineHandle Start(Instruction instruction, Callback<> callback, bool bindOnScene = true,
                               bool repeating = false) {
        return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
    }

    static void Stop(const RoutineHandle& handle) { handle.Stop(); }
    static void StopAllOnScene();

    /// Awaits a wait, a running routine or a nested one, then calls back. An exception from the call is logged.
    /// A nested routine runs only once; its repeats take a frame each.
    template <class Instruction>
    static Routine InstructionCallback(Instruction instruction, Callback<> callback, bool repeating) {
        do {
            if constexpr (std::same_as<Instruction, Routine>) {
                co_await std::exchange(instruction, {});
            } else {
                co_await instruction;
            }
            Call(callback);
        } while (repeating && callback);
    }

    static Routine Wait(float delay, Callback<> callback, bool repeating, bool realtime);
    static engine::Wait WaitRealtime(float delay) { return RealSeconds(delay); }

private:
    static void Call(const Callback<>& callback);
};

/// Calls end with the scene unless they are `undestroyable`.
class DelayedCallHandler {
public:
    static RoutineHandle DelayedCallScaled(Callback<> callback, float t, bool undestroyable = true);
    /// A time shorter than the last frame goes to the next-frame queue, and the handle is then empty.
    static RoutineHandle Invoke(Callback<> callback, float time, bool realtime = false, bool undestroyable = false);
    static RoutineHandle InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);
};

class CoroutineExtensions {
public:
    static RoutineHandle OnComplete(RoutineHandle handle, Callback<> complete, bool bindOnScene = true);
};

}  // namespace KUZ
