// Placing, moving, turning, scaling and pulsing scene objects.
//
// Positions and rotations are in the world, scales are local. Routines follow a target that moves, end quietly when
// their object or target dies, and leave the object where it is when they are stopped.
#pragma once

#include "extenders/routines.h"
#include "extenders/vectors.h"

namespace Torvane {

class SmoothFollow;

/// One leg of a shake or a pulse.
struct TimedVector {
    Vec3 value;
    float seconds = 0;
};

namespace Extenders {
inline namespace TransformExtender {

// In the plane: z stays.

Routine MoveOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
Routine MoveOverSeconds(Ref<SceneObject> object, Vec3 destination, float seconds);
Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 toSize, float seconds);
Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend, Vec3 toSize,
                                float seconds);
Routine CenterToObjectOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
/// The last step adds the z of `intend`. The scale's z is 0 until then.
Routine CenterToObjectAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend, Vec3 scale,
                                          float seconds);
/// Slows down and may stop a little short. It adds to the position, so it combines with other moves.
Routine ShiftInDirectionOverSeconds(Ref<SceneObject> object, Vec3 shift, float seconds);
Routine ShakePos(Ref<SceneObject> object, std::vector<TimedVector> shifts);
Routine MoveWithSpeed(Ref<SceneObject> object, Ref<SceneObject> target, float speed);

// In space.

Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Vec3 destination, Vec3 toSize, float seconds);
/// The destination rides along with `carrier`.
Routine MoveWithAccelerationAndScaleOverTime(Ref<SceneObject> object, Ref<SceneObject> carrier, Vec3 destination,
                                             Vec3 toSize, float seconds);
/// Ends at z 0.
Routine MoveWithSpeed(Ref<SceneObject> object, Vec2 destination, float speed);
/// Sets z to 0. Arrival is judged by `NearlyEqual`, so far from the origin the walker stops well short.
Routine MoveToObjByAxisWithSpeed(Ref<SceneObject> walker, Ref<SceneObject> destination, Axis3D axis, float speed,
                                 float intend);
/// Along the object's own axes. The condition is asked before every step.
Routine MoveInDirectionWhile(Ref<SceneObject> object, Vec3 direction, float speed, Condition condition);

// Scale and rotation.

Routine ScaleOverSeconds(Ref<SceneObject> object, Vec3 toSize, float seconds);
Routine PulseSize(Ref<SceneObject> object, std::vector<TimedVector> sizes);
Routine PulseSizeCycle(Ref<SceneObject> object, std::vector<TimedVector> sizes);
/// Along the shorter arc.
Routine RotateOverSecondsOver180(Ref<SceneObject> object, Vec3 toAngle, float seconds);
/// Blends the angles as plain numbers, and stops one step short.
Routine RotateOverSecondsOver360(Ref<SceneObject> object, Vec3 toAngle, float seconds);
Routine MoveScaleRotateOverSeconds(Ref<SceneObject> object, Vec3 destination, Vec3 toSize, Vec3 toAngle, float seconds);

// Taking on another object's pose. The "NoMoreThen360" forms turn along the shorter arc.

Routine SetToTransformOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
Routine SetToTransformOverSecondsNoMoreThen360Rotation(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
Routine SetToTransformOverSecondsWithNoRotation(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
Routine SetOnPositionAndRotationOverSecondsNoMoreThen360(Ref<SceneObject> object, Ref<SceneObject> target,
                                                         float seconds);

// At once.

inline void SetOn2DPosition(Ref<SceneObject> object, Vec3 position) {
    object->SetPositionXY(position.XY());
}
inline void SetOn2DPosition(Ref<SceneObject> object, Ref<SceneObject> target) {
    SetOn2DPosition(object, target->Position());
}
/// Throws when no active object has that name.
inline void SetOn2DPosition(Ref<SceneObject> object, std::string_view name) {
    SetOn2DPosition(object, Find(name));
}
inline Vec2 Get2DPosition(Ref<SceneObject> object) {
    return object->Position().XY();
}
void SetToTransformLocal(Ref<SceneObject> object, Ref<SceneObject> target);
void SetToTransformGlobal(Ref<SceneObject> object, Ref<SceneObject> target);

/// Follows until the component is destroyed; without `intend`, at the present offset in the plane.
Ref<SmoothFollow> FollowToObject(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend);
Ref<SmoothFollow> FollowToObject(Ref<SceneObject> object, Ref<SceneObject> target);

/// `Left` at the very centre.
Direction GetHorisontalPositionFromCenterOfScreen(Ref<SceneObject> object);

}  // namespace TransformExtender
}  // namespace Extenders

/// Pulses round the scale that the object has when they start, so overlapping ones drift.
inline namespace TransformInstruments {

Routine PulseEternally(Ref<SceneObject> object);
Routine PulseOnce(Ref<SceneObject> object);
/// Restores the scale when the time is up.
Routine PulseForTime(Ref<SceneObject> object, float seconds);

}  // namespace TransformInstruments
}  // namespace Torvane
