/*
 * Steers the camera in two ways: a component that corrects its owner's position in LateUpdate, and
 * routines that blend position and size over a set time. The routines build a list of blends for
 * OverSeconds: Pan writes x and y, Towards changes the size, and Confine pushes the position back
 * inside a rectangle. The clamped routine works out its final size before the blending starts, by
 * a stepwise search over view rectangles. HalfView gives the view's dimensions to the bounds, the
 * search and the confinement alike.
 */
#include "extenders/camera.h"

#include <limits>

#include "extenders/motion.h"
#include "extenders/numbers.h"
#include "extenders/objects.h"
#include "extenders/over_seconds.h"

namespace Torvane {

void SmoothFollow::Describe(Schema& schema) {
    schema.Field("TargetTransform", &SmoothFollow::TargetTransform);
    schema.Field("Intend", &SmoothFollow::Intend);
    schema.Field("dampTime", &SmoothFollow::dampTime);
}

void SmoothFollow::OnStart() {
    _camera = Camera::Main();
    // LateUpdate moves the owner and does not read this field, so pointing it at another object
    // does not redirect the motion.
    FollovedObjTransform = Owner();
}

void SmoothFollow::LateUpdate() {
    if (!TargetTransform || !_camera) return;
    const Vec3 target = TargetTransform->Position() + Intend;
    // Taking the view's centre at the target's own depth makes `target - centre` a shift within
    // the view plane, so the camera slides sideways and does not approach the target.
    const Vec3 centre = _camera->ViewportToWorld({0.5f, 0.5f, _camera->WorldToViewport(target).z});
    const Vec3 position = Owner().Position();
    // `_velocity` has to live on between frames, since the damping carries its speed from one call
    // to the next.
    Owner().SetPosition(SmoothDamp(position, position + (target - centre), _velocity, dampTime, Time::Delta()));
}

namespace Extenders {
namespace {

// `size` is half the height of the view. A size of 5 with an aspect of 1.6 gives (8, 5), which is
// a view of 16 by 10.
Vec2 HalfView(const Camera& camera, float size) {
    return {size * camera.Aspect(), size};
}

template <class Goal>
Blend Pan(Ref<Camera> camera, Goal goal) {
    // The goal is asked for again at each step, so a moving target is still met at the end, and
    // its z is ignored.
    return From([=] { return camera->Owner().Position(); },
                [=](Vec3 start, float t) { SetOn2DPosition(camera, Lerp(start, goal(), t)); });
}

/// The size that shows `box`, within the limit. A limit on the side that the camera is leaving is replaced.
float LimitedSizeFor(Ref<Camera> camera, const Bounds& box, float limit) {
    constexpr float SizeStep = 0.05f;
    constexpr float SmallestSize = 0.1f;
    const auto area = [](const Bounds& bounds) { return bounds.Size().x * bounds.Size().y; };
    const auto replacedBy = [limit](float bound) {
        Log::Info("<color=blue>Wrong limit value: {}</color>", limit);
        Log::Info("<color=blue>Limit setted to: {}</color>", bound);
        return bound;
    };

    const float viewArea = area(GetBounds(camera));
    // The limit and the present size bound the result, whichever is larger. From size 5 with limit
    // 3, a smaller box that needs size 2 gets 3.
    float lower = std::min(limit, camera->size);
    float upper = std::max(limit, camera->size);
    // The view has to shrink, but a limit above the present size would make that size the lower
    // bound and block the zoom. From size 5 with limit 8, the range 5 to 8 becomes 0.1 to 8.
    if (viewArea > area(box) && limit > camera->size) lower = replacedBy(SmallestSize);
    // The mirrored case: the view has to grow while the limit lies below the present size, so the
    // upper bound is lifted.
    if (viewArea < area(box) && limit < camera->size) upper = replacedBy(std::numeric_limits<float>::max());
    return Clamp(GetOrthographicSizeWhenObjectIsCompletelyInCameraView(camera, box, SizeStep, true), lower, upper);
}

/// Keeps the view inside `area`.
Blend Confine(Ref<Camera> camera, Rect area) {
    return [=](float) {
        // The half view is worked out again at each step because the size may be changing
        // meanwhile.
        const Vec2 half = HalfView(*camera, camera->size);
        // The centre must stay half a view away from the edges. With x from 0 to 20 and a half
        // width of 8, it may lie between 8 and 12.
        SetOn2DPosition(camera, ClampV2(Get2DPosition(camera), area.min + half, area.max - half));
    };
}

}  // namespace

inline namespace CameraExtender {

Routine MoveOverSeconds(Ref<Camera> camera, Vec3 destination, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {camera.Id()}, {Pan(camera, [=] { return destination; })});
}

Routine MoveOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, float seconds) {
    return MoveOverSeconds(camera, target, Vec3(), seconds);
}

Routine MoveOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, Vec3 intend, float seconds) {
    // Pan writes only x and y, so the z of `intend` is added here. MoveBy is relative, and adding
    // it at more than one step would pile it up.
    const auto depth = [=](float t) {
        if (t == 1) camera->Owner().MoveBy({0, 0, intend.z});
    };
    return OverSeconds(seconds, EndOfFrame, {camera.Id(), target.Id()},
                       {Pan(camera, [=] { return target->Position() + intend; }), depth});
}

Routine MoveAndScaleOverSeconds(Ref<Camera> camera, Vec3 destination, float size, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {camera.Id()},
                       {Pan(camera, [=] { return destination; }), Towards(camera, &Camera::size, size)});
}

Routine MoveAndScaleOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, float size, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {camera.Id(), target.Id()},
                       {Pan(camera, [=] { return target->Position(); }), Towards(camera, &Camera::size, size)});
}

Routine ClampedMoveToObjectAndScaleOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, Ref<Sprite> backdrop,
                                               float seconds, float scaleLimit, float leftOffset, float rightOffset,
                                               float upOffset, float downOffset) {
    const Cast cast{camera.Id(), target.Id()};
    // The bounds below read the target before OverSeconds is given the cast, so a dead target has
    // to be caught here.
    if (!cast.IsAlive()) co_return;
    const Bounds borders = SceneObjectExtender::GetBounds(backdrop);
    const Bounds box = SceneObjectExtender::GetBounds(target);
    // Only the centre of the target counts, so one that overhangs the backdrop's edge is still
    // accepted.
    if (!borders.Contains(box.Center())) {
        Log::Write({.message = fmt::format("<color=blue>TargetObj {} is out of clampBorders: {}</color>", target->name,
                                           backdrop->Owner().name),
                    .context = target->name});
        co_return;
    }

    const Rect area{borders.min.XY() + Vec2(leftOffset, downOffset), borders.max.XY() - Vec2(rightOffset, upOffset)};
    const Blend pan = Pan(camera, [=] { return target->Position(); });
    // This goal is fixed from the target's bounds at the start, whereas the pan keeps reading the
    // target's position.
    const Blend zoom = Towards(camera, &Camera::size, LimitedSizeFor(camera, box, scaleLimit));
    // Confine comes after the pan because it corrects the position that the pan has just written.
    co_await OverSeconds(seconds, EndOfFrame, cast,
                         {StoppingShort(pan), StoppingShort(Confine(camera, area)), StoppingShort(zoom)});
}

Ref<SmoothFollow> FollowToObject(Ref<Camera> camera, Ref<SceneObject> target, Vec3 intend) {
    return TransformExtender::FollowToObject(camera, target, intend);
}

Ref<SmoothFollow> FollowToObject(Ref<Camera> camera, Ref<SceneObject> target) {
    return TransformExtender::FollowToObject(camera, target);
}

Bounds GetBounds(Ref<Camera> camera) {
    return Bounds::Around(camera->Owner().Position(), HalfView(*camera, camera->size) * 2);
}

float GetOrthographicSizeWhenObjectIsCompletelyInCameraView(Ref<Camera> camera, const Bounds& box, float step,
                                                            bool centred) {
    const Vec2 centre = Get2DPosition(camera);
    const Rect wanted = centred ? Rect::Around(centre, box.Size().XY()) : box.XY();
    const auto fits = [&](float size) {
        const Rect view = Rect::Around(centre, HalfView(*camera, size) * 2);
        // Without the test for a positive size, shrinking towards a tiny box could run on through
        // zero.
        return size > 0 && view.Contains(wanted.min) && view.Contains(wanted.max);
    };

    // A step of nothing, or a box without end, would never let the search finish.
    constexpr int MostSteps = 1'000'000;
    // This sets the direction of the search. With step 1, aspect 1 and a centred box of 5 by 5,
    // size 5 shrinks to 3 because 2 no longer fits, and size 1 grows to 3, the first that fits.
    const bool shrinks = fits(camera->size);
    float size = camera->size;
    for (int i = 0; i < MostSteps && step > 0; ++i) {
        const float next = shrinks ? size - step : size + step;
        if (fits(next) != shrinks) return shrinks ? size : next;
        size = next;
    }
    return camera->size;
}

}  // namespace CameraExtender
}  // namespace Extenders
}  // namespace Torvane
