// Moving, zooming and steering the camera. It keeps its z throughout.
#pragma once

#include "engine/script.h"

namespace Torvane {

/// Moves its object so that a target, shifted by an offset, comes smoothly to the centre of the main camera's view.
class SmoothFollow final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> TargetTransform;
    Vec3 Intend;
    Ref<SceneObject> FollovedObjTransform;
    /// About the seconds that it takes to catch up.
    float dampTime = 0.15f;

    void Dispose() { Destroy(); }

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<Camera> _camera;
    Vec3 _velocity;
};

namespace Extenders {
inline namespace CameraExtender {

Routine MoveOverSeconds(Ref<Camera> camera, Vec3 destination, float seconds);
Routine MoveOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, float seconds);
/// The last step adds the z of `intend`.
Routine MoveOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, Vec3 intend, float seconds);
Routine MoveAndScaleOverSeconds(Ref<Camera> camera, Vec3 destination, float size, float seconds);
Routine MoveAndScaleOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, float size, float seconds);

/// Moves onto the target and zooms until it just fits, but not past `scaleLimit`, while the view keeps the offsets
/// away from the backdrop's edges. It stops one step short, and does nothing for a target off the backdrop.
Routine ClampedMoveToObjectAndScaleOverSeconds(Ref<Camera> camera, Ref<SceneObject> target, Ref<Sprite> backdrop,
                                               float seconds, float scaleLimit, float leftOffset, float rightOffset,
                                               float upOffset, float downOffset);

/// Follows until the component is destroyed; without `intend`, the target keeps its place in the view.
Ref<SmoothFollow> FollowToObject(Ref<Camera> camera, Ref<SceneObject> target, Vec3 intend);
Ref<SmoothFollow> FollowToObject(Ref<Camera> camera, Ref<SceneObject> target);

/// The view, flat at the camera's z.
Bounds GetBounds(Ref<Camera> camera);

/// The smallest size, in steps from the present one, at which the box is wholly in view; with `centred`, as if the
/// camera stood on it. The present size when no number of steps would do.
float GetOrthographicSizeWhenObjectIsCompletelyInCameraView(Ref<Camera> camera, const Bounds& box, float step,
                                                            bool centred);

}  // namespace CameraExtender
}  // namespace Extenders
}  // namespace Torvane
