#pragma once

#include "engine/script.h"

/// On a camera: once allowed to, it moves to a point or follows an object, and zooms. The setters chain.
class CameraController final : public Component {
public:
    /// A share of the remaining way in each frame, or a fixed step.
    enum class CameraMovementType { lerp, towards };

    static void Describe(Schema& schema);
    static inline RunState<Ref<CameraController>> instance;

    CameraController& SetTarget(Vec2 point);
    CameraController& SetTarget(float x, float y) { return SetTarget(Vec2(x, y)); }
    CameraController& SetTarget(Ref<SceneObject> object) { return SetTarget(object->Position().XY()); }
    CameraController& SetTarget(std::string_view objectName) { return SetTarget(Find(objectName)); }
    CameraController& SetFollow(Ref<SceneObject> object);
    /// Stays with the point where the followed object is now.
    CameraController& StopFollow();
    CameraController& SetDelta(Vec2 offset);
    CameraController& SetScale(float size);
    CameraController& SetSpeedMove(float speed);
    CameraController& SetSpeedScale(float speed);
    CameraController& AllowMove(bool allow);
    void SetCameraMovementType(CameraMovementType type) { currentCameraMovementType = type; }

    /// Whether it is still short of its target. The offset is not counted.
    bool IsCameraInMoveNow() const { return isInMoveNow; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    bool moveAllowed = false;
    bool needFollow = false;
    bool isInMoveNow = false;
    Vec2 posTarget;
    Vec2 delta;
    Ref<SceneObject> trFollowFarget;
    float targetScale = 0;
    float speedMove = 1;
    float speedScale = 1;
    CameraMovementType currentCameraMovementType = CameraMovementType::lerp;
    Ref<Camera> curCamera;
};
