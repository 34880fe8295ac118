/*
 * Finds the responder under the pointer and serves it for one gesture: a tap, a drag or a rub. A
 * press looks the responder up and later readings rely on what was kept from it, except for a tap,
 * which keeps only the pressed point and looks at the release. Clearing the kept reference ends
 * the gesture.
 */
#include "framework/input/local_input.h"

#include "engine/input/input.h"

namespace Torvane::InputManagement::Local {
namespace {

/// In the viewport: screen widths across, screen heights up.
constexpr float TapSlack = 0.05f;

LocalInputParam AtPointer(Ref<SceneObject> object) {
    return {object, PointerWorldPoint()};
}

}  // namespace

bool Tap_Selecting::IsScreenPositionOverUI(Vec2 screenPosition) {
    return Input::IsOverInterface(screenPosition);
}

void Tap_Selecting::ReadControll() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        // One may still be pending, if the checker was idle when it was released.
        _mouseDownPos.reset();
        if (!IsScreenPositionOverUI(pointer)) _mouseDownPos = PointerViewportPoint();
    }
    // A press on the interface stored no point, so its release ends here.
    if (!Input::PointerReleased() || !_mouseDownPos) return;
    // Pressed at (0.50, 0.50) and released at (0.53, 0.53), the pointer has moved 0.042 and it is
    // a tap; released at (0.54, 0.54) it has moved 0.057 and is not.
    const float moved = Distance(*std::exchange(_mouseDownPos, std::nullopt), PointerViewportPoint());
    if (moved < TapSlack && TryGetResponderByCollider(Responder) && !IsScreenPositionOverUI(pointer)) {
        Responder->OnStart(AtPointer(Responder));
    }
}

void Swipe_DragAndDrop::ReadControll() {
    if (!Input::PointerHeld()) {
        // Cleared before the call, so that the finish is sent once even if the listener throws.
        if (const auto served = std::exchange(Responder, nullptr)) served->OnFinish(AtPointer(_draggedObject));
    } else if (!Input::PointerPressed()) {
        if (Responder) Responder->OnContinue(AtPointer(_draggedObject));
    } else if (TryGetResponderByCollider(Responder)) {
        _draggedObject = Responder;
        Responder->OnStart(AtPointer(_draggedObject));
    }
}

void Swipe_ScrubingCollider::ReadControll() {
    if (!Input::PointerHeld()) return Finish();
    if (Input::PointerPressed()) {
        if (!TryGetResponderByCollider(Responder)) return;
        _clampedObject = Responder;
        return Responder->OnStart(AtPointer(_clampedObject));
    }
    // Empty after a press that hit no responder and after the pointer has left, so coming back
    // within the same touch does not resume the rub.
    if (!_clampedObject) return;
    Ref<LocalResponder> under;
    if (!TryGetResponderByCollider(under) || _clampedObject != under->Owner()) return Finish();
    under->OnContinue(AtPointer(_clampedObject));
}

// Runs on every reading without a hold; emptying both references makes the repeats do nothing.
void Swipe_ScrubingCollider::Finish() {
    const auto clamped = std::exchange(_clampedObject, nullptr);
    if (const auto served = std::exchange(Responder, nullptr)) served->OnFinish(AtPointer(clamped));
}

SelectableBehaviour::SelectableBehaviour() {
    Selected += [] {};
}

}  // namespace Torvane::InputManagement::Local
