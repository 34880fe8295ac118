/*
 * Reports changes between seen and unseen, and nothing while the state holds. One active renderer
 * under the object, in the view of one camera that shows its layer, is enough to count as seen.
 */
#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

void VisibilityWatcher::LateUpdate() {
    if (IsInView() == _visible) return;
    _visible = !_visible;
    (_visible ? BecameVisible : BecameInvisible)();
}

bool VisibilityWatcher::IsInView() const {
    const auto cameras = Camera::All();
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        for (const auto& camera : cameras) {
            // A mask of 5 shows layers 0 and 2.
            const bool shown = static_cast<unsigned>(camera->cullingMask) >> renderer->Owner().layer & 1;
            if (shown && camera->View().Overlaps(renderer->WorldBounds().XY())) return true;
        }
    }
    return false;
}

}  // namespace engine
