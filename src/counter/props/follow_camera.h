#pragma once

#include "engine/script.h"

/// Makes its camera trail a target, by inertia or on a damped spring. The camera keeps its z.
class FollowCamera final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> target;
    bool inertial = false;
    float smoothTime = 0.4f;
    /// Added to the target's place.
    Vec3 Intend;

    /// One frame's step along one axis.
    static float InertialDamp(float value, float goal, float smoothTime);
    static float SmoothDamp(float value, float goal, float& speed, float smoothTime);

private:
    void OnCreate() override { zOffset = Owner().Position().z; }
    void Update() override;

    float smoothXspeed = 0;
    float smoothYspeed = 0;
    float zOffset = 0;
};
