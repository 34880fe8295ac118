/*
 * Each frame Step moves the value on, reports it, and on arrival either prepares the next leg or
 * ends the routine. Setters must be chained before the conversion to Routine, which copies the
 * settings.
 */
#include "services/ui/smooth_motion.h"

#include "services/core/utils.h"

namespace KUZ {

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(from, 0), Vec3(to, 0), duration, {}) {
    changeFloat = std::move(onChange);
}

// Without a positive duration the value starts at the target, so the first step arrives at once.
DoSmoothInstruction::DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> onChange)
    : startValue(from),
      current(duration > 0 ? from : to),
      target(to),
      multiplier(duration > 0 ? Utils::CalcMultiplier(from, to, duration) : 0),
      changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Callback<> callback) {
    complete += std::move(callback);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int legs, bool yoyo) {
    // Three legs store 2, since the current one is not counted; -1 stays negative and is never
    // counted down.
    loopCount = legs > 0 ? legs - 1 : legs;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

// Taken by value, because the instruction is usually a temporary that is gone before the second
// frame.
Routine DoSmoothInstruction::Run(DoSmoothInstruction motion) {
    while (motion.Step()) co_await NextFrame();
    motion.complete();
}

bool DoSmoothInstruction::Step() {
    current = MoveTowards(current, target, multiplier * (unscaledTime ? Time::RealDelta() : Time::Delta()));
    const bool arrived = current == target;
    if (arrived) current = target;
    changeFloat(current.x);
    changeVector(current);
    if (!arrived) return true;
    if (loopCount == 0) return false;

    if (likeYoyo) {
        // After a leg from 0 to 1, the start becomes 1 and the target 0.
        target = std::exchange(startValue, current);
    } else {
        current = startValue;
    }
    if (loopCount > 0) --loopCount;
    return true;
}

}  // namespace KUZ
