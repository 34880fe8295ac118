#pragma once

#include "delivery/street/scene_instance.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"

namespace Quorvel {

enum class QuadcopterControlType {
    FINGER,   ///< follows a held pointer
    AUTO_T2,  ///< flies up and down by itself, and returns from every errand to where this mode began
    AUTO_T3,  ///< flies up and down by itself
    BUTTONS,  ///< a held pointer steers it sideways
    IDLE,     ///< sways from side to side
};

/// Moves the delivery quadcopter. It does nothing until a mode is set.
class QuadcopterMovementBehaviour final : public Component, public SceneInstance<QuadcopterMovementBehaviour> {
public:
    static void Describe(Schema& schema);

    /// For the modes that follow the pointer.
    float movementSpeedMultiplier = 1;
    QuadcopterControlType quadcopterControlType = QuadcopterControlType::FINGER;

    /// Stops nothing that an earlier mode has started.
    void SetControllType(QuadcopterControlType type);
    /// An errand: flies there at half size, calls back, returns to where it rested, and goes on by autopilot.
    void MoveToTarget(Vec2 target, float duration, Callback<> callback = {});

private:
    /// What it keeps from the screen's edges.
    static constexpr float padding = 1;

    void OnCreate() override;
    void FixedUpdate() override;
    void Update() override;

    void RecordOrigin();
    Tween Fly(Vec2 target, Vec3 scale, float duration);
    void StartAutopilot();
    void StartSwaying();
    void FollowFinger();
    void SteerSideways();
    void Lean(float degrees, float seconds);

    Ref<RigidBody> _rigidbody2D;
    bool _isControlTypeSet = false;
    Vec2 _originPosition;
    Vec3 _originScale;
    Tween _errand;
    Tween _autopilot;
    Tween _leaning;
    float _lean = 0;
};

}  // namespace Quorvel
