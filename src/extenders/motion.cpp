/*
 * Moves, scales and turns objects, either over a set time or at a set speed. The timed functions
 * combine small blends, which mostly pair a start value with a goal, and pass them to OverSeconds
 * with the ids of the objects involved. Goals are functions, so the same blend can chase a moving
 * target or head for a fixed value. The speed-driven functions run their own loops: they check
 * that their objects are alive, step by the frame's time and wait for the next frame. Where two
 * blends touch the same property, their order in the list matters.
 */
#include "extenders/motion.h"

#include "engine/render/screen.h"
#include "extenders/camera.h"
#include "extenders/numbers.h"
#include "extenders/objects.h"
#include "extenders/over_seconds.h"

namespace Torvane::Extenders {
namespace {

/// Read again at every step.
using Goal = std::function<Vec3()>;

Goal Fixed(Vec3 value) {
    return [=] { return value; };
}

Goal PositionOf(Ref<SceneObject> object, Vec3 offset = {}) {
    // The object is captured rather than its position, so the goal moves along with it.
    return [=] { return object->Position() + offset; };
}

Goal ScaleOf(Ref<SceneObject> object) {
    return [=] { return object->LocalScale(); };
}

Goal AnglesOf(Ref<SceneObject> object) {
    return [=] { return object->EulerAngles(); };
}

Blend Move(Ref<SceneObject> object, Goal goal) {
    return From(PositionOf(object), [=](Vec3 start, float t) { object->SetPosition(Lerp(start, goal(), t)); });
}

Blend MoveAtStartDepth(Ref<SceneObject> object, Goal goal) {
    // The goal's z is replaced by the start's, so the blend holds the object at the depth where it
    // began.
    return From(PositionOf(object),
                [=](Vec3 start, float t) { object->SetPosition(Lerp(start, goal().WithZ(start.z), t)); });
}

/// Leaves z to whoever else writes it.
Blend MoveInPlane(Ref<SceneObject> object, Goal goal) {
    return From(PositionOf(object), [=](Vec3 start, float t) { SetOn2DPosition(object, Lerp(start, goal(), t)); });
}

Blend Scale(Ref<SceneObject> object, Goal goal) {
    return From(ScaleOf(object), [=](Vec3 start, float t) { object->SetLocalScale(Lerp(start, goal(), t)); });
}

Blend TurnByAngles(Ref<SceneObject> object, Goal goal) {
    // Blends the angles as plain numbers and looks for no shorter way: from 350 to 10 the half-way
    // angle is 180, and a goal 360 above the start makes a full turn.
    return From(AnglesOf(object), [=](Vec3 start, float t) { object->SetEulerAngles(Lerp(start, goal(), t)); });
}

Blend TurnByArc(Ref<SceneObject> object, Goal goal) {
    return From(AnglesOf(object), [=](Vec3 start, float t) {
        // Blends the rotations themselves instead of the separate angles. At t 1 the goal's
        // rotation is set directly, without going through Lerp.
        object->SetRotation(t < 1 ? Lerp(Quat::Euler(start), Quat::Euler(goal()), t) : Quat::Euler(goal()));
    });
}

}  // namespace

inline namespace TransformExtender {

Routine MoveOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id(), target.Id()}, {MoveAtStartDepth(object, PositionOf(target))});
}

Routine MoveOverSeconds(Ref<SceneObject> object, Vec3 destination, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id()}, {MoveAtStartDepth(object, Fixed(destination))});
}

Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 toSize, float seconds) {
    return MoveAndScaleOverSeconds(object, target, Vec3(), toSize, seconds);
}

Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend, Vec3 toSize,
                                float seconds) {
    // The goal takes the object's own present z, so neither the target's depth nor the z of
    // `intend` has an effect.
    const auto goal = [=] { return (target->Position() + intend).WithZ(object->Position().z); };
    return OverSeconds(seconds, EndOfFrame, {object.Id(), target.Id()},
                       {Move(object, goal), Scale(object, Fixed(toSize))});
}

Routine MoveAndScaleOverSeconds(Ref<SceneObject> object, Vec3 destination, Vec3 toSize, float seconds) {
    // Unlike the forms with a target, this one blends z towards the destination as well.
    return OverSeconds(seconds, EndOfFrame, {object.Id()},
                       {Move(object, Fixed(destination)), Scale(object, Fixed(toSize))});
}

Routine MoveWithAccelerationAndScaleOverTime(Ref<SceneObject> object, Ref<SceneObject> carrier, Vec3 destination,
                                             Vec3 toSize, float seconds) {
    // Shared because two blends use it: `ride` writes the goal and Move reads it. A plain captured
    // Vec3 would give them separate copies.
    const auto goal = std::make_shared<Vec3>(destination);
    // Shifts the goal by as far as the carrier has travelled: with destination x 10 and a carrier
    // gone from x 2 to 5, the goal is at 13.
    const Blend ride =
        From(PositionOf(carrier), [=](Vec3 start, float) { *goal = destination + (carrier->Position() - start); });
    // `ride` stands before Move so that Move works with the goal of the same step.
    return OverSeconds(seconds, EndOfFrame, {object.Id(), carrier.Id()},
                       {StoppingShort(ride), Move(object, [=] { return *goal; }), Scale(object, Fixed(toSize))});
}

Routine CenterToObjectOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id(), target.Id()}, {MoveInPlane(object, PositionOf(target))});
}

Routine CenterToObjectAndScaleOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend, Vec3 scale,
                                          float seconds) {
    const auto depth = [=](float t) {
        if (t < 1) {
            // Dropping z flattens the scale that the Scale blend has just written, so this blend
            // must come after it. At t 1 the full scale is left standing.
            object->SetLocalScale(object->LocalScale().XY());
        } else {
            // MoveInPlane ignores z, so the depth of `intend` is added once, at the end.
            object->MoveBy({0, 0, intend.z});
        }
    };
    return OverSeconds(seconds, EndOfFrame, {object.Id(), target.Id()},
                       {MoveInPlane(object, PositionOf(target, intend)), Scale(object, Fixed(scale)), depth});
}

Routine ShiftInDirectionOverSeconds(Ref<SceneObject> object, Vec3 shift, float seconds) {
    // `remaining` is state that the step carries from call to call, and the z of `shift` is
    // dropped.
    const auto step = [object, remaining = shift.XY()](float t) mutable {
        // Moves by the fraction t of what is left, relative to wherever the object is now, so
        // other movement is not overwritten. For a shift of 10, t 0.25 moves 2.5 and leaves 7.5,
        // then t 0.5 moves 3.75.
        object->MoveBy(remaining * t);
        remaining -= remaining * t;
    };
    return OverSeconds(seconds, EndOfFrame, {object.Id()}, {StoppingShort(step)});
}

// The list is taken by value because the routine is still reading it after the caller has moved
// on.
Routine ShakePos(Ref<SceneObject> object, std::vector<TimedVector> shifts) {
    for (const auto& [shift, seconds] : shifts) co_await ShiftInDirectionOverSeconds(object, shift, seconds);
}

Routine MoveWithSpeed(Ref<SceneObject> object, Ref<SceneObject> target, float speed) {
    // Read once and kept for the whole walk. The object is tested because this line runs before
    // the cast is checked.
    const float z = object ? object->Position().z : 0;
    const Cast cast{object.Id(), target.Id()};
    // Under a scaled or turned parent a position does not read back exactly, so landing counts as arrival too.
    std::optional<Vec2> placed;
    // An empty `placed` equals no position, so the first pass depends only on where the two
    // objects stand.
    while (cast.IsAlive() && Get2DPosition(object) != Get2DPosition(target) && placed != Get2DPosition(target)) {
        placed = MoveTowards(Get2DPosition(object), Get2DPosition(target), speed * Time::Delta());
        object->SetPosition({*placed, z});
        co_await NextFrame();
    }
}

Routine MoveWithSpeed(Ref<SceneObject> object, Vec2 destination, float speed) {
    std::optional<Vec3> placed;
    while (object && Get2DPosition(object) != destination && placed != Vec3(destination)) {
        // The destination becomes a Vec3 with z 0, so the object travels in depth too and that
        // distance uses up part of the speed. The loop itself compares only x and y at first.
        placed = MoveTowards(object->Position(), Vec3(destination), speed * Time::Delta());
        object->SetPosition(*placed);
        co_await NextFrame();
    }
}

Routine MoveToObjByAxisWithSpeed(Ref<SceneObject> walker, Ref<SceneObject> destination, Axis3D axis, float speed,
                                 float intend) {
    const Cast cast{walker.Id(), destination.Id()};
    while (cast.IsAlive()) {
        const Vec3 position = walker->Position();
        // Read again in each pass, so a moving destination is followed. With the destination at x
        // 10 and `intend` -2, the walker heads for x 8.
        const float goal = GetValueOfAxis(destination->Position(), axis) + intend;
        if (NearlyEqual(GetValueOfAxis(position, axis), goal)) break;
        // Only the chosen axis differs between the position and the goal, so the other one of x
        // and y stays as it is.
        walker->SetPosition(
            MoveTowards(position.XY(), SetValueOfAxis(position, goal, axis).XY(), speed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine MoveInDirectionWhile(Ref<SceneObject> object, Vec3 direction, float speed, Condition condition) {
    while (object && condition()) {
        // Normalizing keeps the length of `direction` out of the speed: (3, 4, 0) and (6, 8, 0)
        // move the object equally fast.
        object->Translate(direction.Normalized() * speed * Time::Delta());
        co_await NextFrame();
    }
}

Routine ScaleOverSeconds(Ref<SceneObject> object, Vec3 toSize, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id()}, {Scale(object, Fixed(toSize))});
}

Routine PulseSize(Ref<SceneObject> object, std::vector<TimedVector> sizes) {
    for (const auto& [size, seconds] : sizes) co_await ScaleOverSeconds(object, size, seconds);
}

Routine PulseSizeCycle(Ref<SceneObject> object, std::vector<TimedVector> sizes) {
    const bool takesTime = std::ranges::any_of(sizes, [](const TimedVector& size) { return size.seconds > 0; });
    while (object) {
        co_await PulseSize(object, sizes);
        // With an empty list PulseSize finishes without waiting, and the loop would never give the
        // frame back. This wait covers lists that take no time.
        if (!takesTime) co_await NextFrame();
    }
}

Routine RotateOverSecondsOver180(Ref<SceneObject> object, Vec3 toAngle, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id()}, {TurnByArc(object, Fixed(toAngle))});
}

Routine RotateOverSecondsOver360(Ref<SceneObject> object, Vec3 toAngle, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {object.Id()}, {StoppingShort(TurnByAngles(object, Fixed(toAngle)))});
}

Routine MoveScaleRotateOverSeconds(Ref<SceneObject> object, Vec3 destination, Vec3 toSize, Vec3 toAngle,
                                   float seconds) {
    return OverSeconds(
        seconds, EndOfFrame, {object.Id()},
        {Move(object, Fixed(destination)), Scale(object, Fixed(toSize)), TurnByAngles(object, Fixed(toAngle))});
}

Routine SetToTransformOverSeconds(Ref<SceneObject> object, Ref<SceneObject> target, float seconds) {
    // The goals are read from the target at each step, so changes to it during the blend are
    // followed. Position and angles are blended in world terms, but the scale is local.
    return OverSeconds(
        seconds, NextFrame, {object.Id(), target.Id()},
        {Move(object, PositionOf(target)), Scale(object, ScaleOf(target)), TurnByAngles(object, AnglesOf(target))});
}

Routine SetToTransformOverSecondsNoMoreThen360Rotation(Ref<SceneObject> object, Ref<SceneObject> target,
                                                       float seconds) {
    return OverSeconds(
        seconds, NextFrame, {object.Id(), target.Id()},
        {Move(object, PositionOf(target)), Scale(object, ScaleOf(target)), TurnByArc(object, AnglesOf(target))});
}

Routine SetToTransformOverSecondsWithNoRotation(Ref<SceneObject> object, Ref<SceneObject> target, float seconds) {
    return OverSeconds(seconds, NextFrame, {object.Id(), target.Id()},
                       {Move(object, PositionOf(target)), Scale(object, ScaleOf(target))});
}

Routine SetOnPositionAndRotationOverSecondsNoMoreThen360(Ref<SceneObject> object, Ref<SceneObject> target,
                                                         float seconds) {
    return OverSeconds(seconds, NextFrame, {object.Id(), target.Id()},
                       {Move(object, PositionOf(target)), TurnByArc(object, AnglesOf(target))});
}

void SetToTransformLocal(Ref<SceneObject> object, Ref<SceneObject> target) {
    // These values are relative to the parents, so objects under different parents may end up at
    // different places in the world.
    object->SetLocalPosition(target->LocalPosition());
    object->SetLocalScale(target->LocalScale());
    object->SetLocalRotation(target->LocalRotation());
}

void SetToTransformGlobal(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->SetPosition(target->Position());
    // The scale is copied as a local value, unlike the position and rotation, so parents of
    // unequal scale still give different sizes.
    object->SetLocalScale(target->LocalScale());
    object->SetRotation(target->Rotation());
}

Ref<SmoothFollow> FollowToObject(Ref<SceneObject> object, Ref<SceneObject> target, Vec3 intend) {
    return AddComponentWithInit<SmoothFollow>(object, [&](SmoothFollow& follower) {
        follower.FollovedObjTransform = object;
        follower.TargetTransform = *target;
        follower.Intend = intend;
    });
}

Ref<SmoothFollow> FollowToObject(Ref<SceneObject> object, Ref<SceneObject> target) {
    // Using the present gap as the offset makes the followed point start at the object's own x and
    // y: an object at (3, 1) and a target at (1, 1) give (2, 0).
    return FollowToObject(object, target, Get2DPosition(object) - Get2DPosition(target));
}

Direction GetHorisontalPositionFromCenterOfScreen(Ref<SceneObject> object) {
    // Flooring picks a whole pixel column: a width of 1365 gives 682.
    const float centre = Camera::Main()->ScreenToWorld({Floor(Screen::Size().x / 2), 0}).x;
    // An object exactly on the centre counts as left.
    return object->Position().x > centre ? Direction::Right : Direction::Left;
}

}  // namespace TransformExtender
}  // namespace Torvane::Extenders
