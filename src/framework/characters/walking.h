#pragma once

#include "engine/script.h"
#include "extenders/vectors.h"

namespace Torvane {

/// Walks a character across the scene, facing the way it goes. After every walk it faces the middle of the screen.
/// A walk that is stopped from outside raises no `FinishedWalk`, so the legs go on until the next one ends.
class WalkingBehavior final : public Component {
public:
    static void Describe(Schema& schema);

    Event<bool> PlayWalkingAnimation;
    Event<float> SetWalkSpeedParameter;
    /// With the destination, or with a direction of length 1.
    Event<Vec3> StartedWalk;
    Event<> FinishedWalk;
    bool IsWalking = false;
    /// What the character is doing, for diagnostics.
    std::string Status = "Stay";

    /// World units a second.
    float WalkSpeed() const { return _walkSpeed; }
    void SetWalkSpeed(float speed);

    /// Anything but `Left` faces right.
    void SetOpinionDirection(Extenders::Direction direction);
    void SetOpinionDirection(Vec3 point);
    /// Faces the middle of the screen. It listens to `FinishedWalk`.
    void SetOpinionDirectionAuto();

    // Calling one of these four stops the routines that run on this component. A name is that of an active object.
    Routine Walk(Vec2 targetPos);
    Routine Walk(std::string distanationObjName);
    Routine WalkAll(std::vector<std::string> distanationObjsName);
    Routine WalkAllNonStop(std::vector<std::string> distanationObjsName);
    // Two literals in braces would otherwise be taken for a range of letters.
    Routine WalkAll(std::initializer_list<std::string> names) { return WalkAll(std::vector(names)); }
    Routine WalkAllNonStop(std::initializer_list<std::string> names) { return WalkAllNonStop(std::vector(names)); }

    /// Ends at once, with no event, when the character is there already.
    Routine WalkToDestination(Vec2 destination);
    /// Until the character is within 0.025 of the object's coordinate plus `intend`.
    Routine WalkToObjByAxisWithSpeed(Ref<SceneObject> objToWalk, Extenders::Axis3D axis, float intend);
    Routine WalkOnDirectionWhile(Vec3 direction, std::function<bool()> condition);

    /// Ends the animation, but not a routine that is moving the character.
    void StopWalking();
    void StopMovingButNotAnimation() { StopAllRoutines(); }

private:
    void OnCreate() override;
    void OnStartMove(Vec3 vector);
    void OnFinishMove();

    void StartOver(std::string status);
    void FaceAlong(float x);
    void Finish();
    Routine WalkInLegs(std::vector<std::string> names);
    Routine WalkThrough(std::vector<std::string> names);

    float _walkSpeed = 5;
};

}  // namespace Torvane
