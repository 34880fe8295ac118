/*
 * Supplies what the checkers share: the scene object they are added to, and the pointer scaled to
 * the main camera's viewport.
 */
#include "framework/input/input_checker.h"

#include "engine/input/input.h"
#include "extenders/objects.h"

namespace Torvane::InputManagement {

Ref<SceneObject> FindOrCreateControlsContainer() {
    return Extenders::CreateIfNotExist(Extenders::CreateIfNotExist("InputControllers"), "Global");
}

Vec2 PointerViewportPoint() {
    return Camera::Main()->ScreenToViewport(Input::PointerPosition()).XY();
}

}  // namespace Torvane::InputManagement
