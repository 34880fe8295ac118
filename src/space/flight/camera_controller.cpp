/*
 * Moves and zooms a camera a little in each frame towards values that the setters leave behind.
 * The setters only store and return the controller; LateUpdate does the work, and not before
 * AllowMove(true). It heads for posTarget, or for the followed object while needFollow is set, and
 * adds delta in both cases.
 */
#include "space/flight/camera_controller.h"

void CameraController::Describe(Schema& schema) {
    schema.Field("speedMove", &CameraController::speedMove);
    schema.Field("speedScale", &CameraController::speedScale);
    schema.Field("currentCameraMovementType", &CameraController::currentCameraMovementType);
}

void CameraController::OnCreate() {
    *instance = this;
    curCamera = Get<Camera>();
    // Starts from the camera's own size, so nothing zooms until SetScale asks for it.
    targetScale = curCamera->size;
}

CameraController& CameraController::SetTarget(Vec2 point) {
    // Does not end a follow: LateUpdate reads posTarget only while needFollow is off, and
    // StopFollow overwrites it.
    posTarget = point;
    return *this;
}

CameraController& CameraController::SetFollow(Ref<SceneObject> object) {
    trFollowFarget = object;
    needFollow = true;
    return *this;
}

CameraController& CameraController::StopFollow() {
    needFollow = false;
    return SetTarget(trFollowFarget);
}

CameraController& CameraController::SetDelta(Vec2 offset) {
    delta = offset;
    return *this;
}

CameraController& CameraController::SetScale(float size) {
    targetScale = size;
    return *this;
}

CameraController& CameraController::SetSpeedMove(float speed) {
    speedMove = speed;
    return *this;
}

CameraController& CameraController::SetSpeedScale(float speed) {
    speedScale = speed;
    return *this;
}

CameraController& CameraController::AllowMove(bool allow) {
    moveAllowed = allow;
    return *this;
}

void CameraController::LateUpdate() {
    if (!moveAllowed || (needFollow && !trFollowFarget)) return;
    const auto approach = [this](auto from, auto to, float speed) {
        // With a speed of 3 and a Delta of 0.02 the step is 0.06: lerp covers 6% of the gap, while
        // towards moves at most 0.06 units.
        const float step = Time::Delta() * speed;
        return currentCameraMovementType == CameraMovementType::lerp ? Lerp(from, to, step)
                                                                     : MoveTowards(from, to, step);
    };
    const Vec2 target = needFollow ? trFollowFarget->Position().XY() : posTarget;
    Owner().SetPosition(approach(Owner().Position(), Vec3(target + delta, -10), speedMove));
    curCamera->size = approach(curCamera->size, targetScale, speedScale);
    // A lerp only nears its target, so anything closer than 0.1 counts as arrived.
    isInMoveNow = Distance(Owner().Position().XY(), target) >= 0.1f;
}
