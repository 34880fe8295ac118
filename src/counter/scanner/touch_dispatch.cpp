/*
 * Follows the first touch, keeps its world position and its movement since the last frame, and
 * hands it to receivers. `Process` looks for a press on an exit volume even when the listener is
 * locked, then serves the focused receivers, and after them the one under the touch.
 */
#include "counter/scanner/touch_dispatch.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

constexpr float RayLength = 500;

Vec2 WorldPointAt(Vec2 screenPosition) {
    return Camera::Main()->ScreenToWorld(screenPosition).XY();
}

}  // namespace

void InputManager::Describe(Schema& schema) {
    schema.Field("touchInputMask", &InputManager::touchInputMask);
}

Ref<SceneObject> InputManager::PointedVolume() {
    const auto volume = Physics::CastRay(PointerWorldPoint(), RayLength);
    return volume ? &volume->Owner() : nullptr;
}

void InputManager::Init() {
    Release();
    touchPosition = prevTouchPosition = deltaPosition = {};
}

void InputManager::Release() {
    ClearFocus();
    lockTouchListener = false;
}

void InputManager::Process() {
    // Without a touch the position stays as it was, so the difference taken below becomes zero.
    prevTouchPosition = touchPosition;
    if (Input::PointerPressed()) {
        if (const auto pressed = PointedVolume(); pressed && pressed->tag == "exit") Stage::Load("MainMenu");
    }
    if (lockTouchListener) return;

    FocusedItems();
    if (const auto touch = Input::FirstTouch()) {
        CheckTouch(touch->phase, touch->position);
        touchPosition = WorldPointAt(touch->position);
        // A new touch starts with no movement: after one that ended at x 2, a touch at x 7 gives
        // 0, not 5.
        if (touch->phase == TouchPhase::Began) prevTouchPosition = touchPosition;
    }
    deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::RemoveFocus(Ref<InputBase> input) {
    // Takes out one entry, so a receiver added twice stays in the list once.
    if (const auto found = std::ranges::find(focused, input); found != focused.end()) focused.erase(found);
}

void InputManager::CheckTouch(TouchPhase phase, Vec2 screenPosition) const {
    const Vec2 point = WorldPointAt(screenPosition);
    if (const auto hit = Physics::FirstAt(point, touchInputMask)) Touch(hit->Get<InputBase>(), phase, point, false);
}

void InputManager::FocusedItems() const {
    const auto touch = Input::FirstTouch();
    if (!touch || touch->phase == TouchPhase::Began) return;
    const auto receivers = focused;  // a receiver may give up its focus
    for (const auto& receiver : receivers | std::views::reverse) {
        Touch(receiver, touch->phase, WorldPointAt(touch->position), true);
    }
}

bool InputManager::Touch(Ref<InputBase> input, TouchPhase phase, Vec2 point, bool focus) {
    // `SetFocus` fills the list but leaves the receiver's flag alone, so a listed receiver needs
    // `focus` set too. The comparison also keeps a focused one from being served again by
    // `CheckTouch`.
    if (!input || input->focus != focus) return false;
    if (phase == TouchPhase::Began) return input->OnTouchDown(point);
    return phase == TouchPhase::Ended ? input->OnTouchUp(point) : input->OnTouchMove(point);
}
