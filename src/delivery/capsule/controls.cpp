/*
 * Turns touches into events for the hub. A circling finger moves the dial by the change of its
 * angle from frame to frame, and each accepted step goes out as OnWrap; a press on a button goes
 * out with its side. The capsule's position is only read, to light the way back.
 */
#include "delivery/capsule/controls.h"

#include <limits>

#include "delivery/capsule/capsule.h"
#include "engine/input/input.h"

namespace Minigame1_3 {
namespace {

/// How far the capsule may stray before a button lights up.
constexpr float CentreTolerance = 1;

}  // namespace

void ObjectRotateManager::Update() {
    // Runs before the held check, so that a new touch starts from its own angle and not from where
    // the last one ended.
    if (Input::PointerPressed()) FirstTap();
    if (Input::PointerHeld()) CheckRotateToTap();
}

void ObjectRotateManager::FirstTap() {
    secondAngle = AngleToObject(PointerWorldPoint().XY());
}

void ObjectRotateManager::CheckRotateToTap() {
    newAngle = AngleToObject(PointerWorldPoint().XY());
    tiltAngle = newAngle - secondAngle;
    // Stored even when the step is refused, so the next one is measured from here. From 50 to 40
    // degrees gives -10 and turns the dial; from 40 to 50 gives 10 and does not.
    secondAngle = newAngle;
    // A larger step is an anticlockwise one across 0 degrees.
    if (tiltAngle < 0 && tiltAngle > -180) Rotate();
}

void ObjectRotateManager::Rotate() {
    Owner().Rotate({0, 0, tiltAngle});
    EventsManager::Wrap(tiltAngle);
}

float ObjectRotateManager::AngleToObject(Vec2 touchPos) const {
    const float distance = Hypotenuse(Distance_X(touchPos.x), Distance_Y(touchPos.y));
    if (distance == 0) return std::numeric_limits<float>::quiet_NaN();
    const Vec2 offset = touchPos - Owner().Position().XY();
    const float angle = Degrees(std::acos(offset.x / distance));
    // acos covers only 0 to 180 degrees, so points below the centre are mirrored: straight down
    // gives 90, which becomes 270.
    return offset.y >= 0 ? angle : 360 - angle;
}

void ControlButton::Describe(Schema& schema) {
    schema.Field("btnType", &ControlButton::btnType);
    schema.Field("centerPoint", &ControlButton::centerPoint);
}

void ControlButton::OnStart() {
    button = Get<Button>();
    anim = Get<Animator>();
}

void ControlButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (button && button->interactable) EventsManager::ControlButtonPress(this, btnType);
}

void ControlButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (button && button->interactable) EventsManager::ControlButtonUp(this, btnType);
}

void TouchObj::Describe(Schema& schema) {
    schema.Field("btnType", &TouchObj::btnType);
}

void HelperButtonsAnim::Describe(Schema& schema) {
    schema.Field("list_ControlButtons", &HelperButtonsAnim::list_ControlButtons);
    schema.Field("CenterPoint", &HelperButtonsAnim::CenterPoint);
}

void HelperButtonsAnim::Update() {
    const float offset = (*Capsule::Instance)->GetPosition().x - CenterPoint->Position().x;
    const MoveDirection wayBack = offset < 0 ? MoveDirection::Right : MoveDirection::Left;
    for (const auto& button : list_ControlButtons) {
        // Set in every frame, so a light also goes out by itself. An offset of -2.5 lights the
        // Right buttons, and one of 0.5 lights none.
        button->SetAnimActive(std::abs(offset) > CentreTolerance && button->btnType == wayBack);
    }
}

}  // namespace Minigame1_3
