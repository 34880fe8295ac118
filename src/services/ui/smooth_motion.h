// Steady motion for interface objects. Unlike tweens, it is not held by the game's pause.
#pragma once

#include "engine/script.h"

namespace KUZ {

/// Moves a number or a vector to a target at constant speed, a step a frame. It converts to the routine that does so:
///
///     Start(DoSmoothInstruction(0.0f, 1.0f, 0.2f, {this, &Lamp::SetGlow}).SetUnscaleTime(true));
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float from, float to, float duration, Callback<float> onChange);
    DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> onChange);

    /// After the last leg; not when the routine is stopped.
    DoSmoothInstruction& OnComplete(Callback<> callback);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// `legs` in all, or endlessly when negative. Each starts over, or with `yoyo` runs back.
    DoSmoothInstruction& SetLoop(int legs = -1, bool yoyo = false);
    /// Runs from the target instead of to it.
    DoSmoothInstruction& From();

    operator Routine() const { return Run(*this); }

private:
    static Routine Run(DoSmoothInstruction motion);
    /// False when the last leg has ended.
    bool Step();

    Vec3 startValue;
    Vec3 current;
    Vec3 target;
    /// Units a second.
    float multiplier = 0;
    bool unscaledTime = false;
    /// The legs that follow the current one.
    int loopCount = 0;
    bool likeYoyo = false;
    Event<> complete;
    Callback<float> changeFloat;
    Callback<Vec3> changeVector;
};

class EndlessRotation final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("current_speed", &EndlessRotation::speed); }

    /// Degrees a frame, not a second.
    Vec3 speed{0, 0, 1};

private:
    void Update() override { Owner().Rotate(speed); }
};

}  // namespace KUZ
