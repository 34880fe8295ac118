// What the child works in the capsule drop: first the dial, then the left and right buttons.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "delivery/helpers/touch_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"

namespace Minigame1_3 {

/// The dial. It follows a finger that circles it clockwise, anywhere on the screen.
class ObjectRotateManager final : public Component {
public:
    static inline RunState<Ref<ObjectRotateManager>> Instance;

    /// The finger's angle in the frame before and in this one, and their difference.
    float secondAngle = 0;
    float newAngle = 0;
    float tiltAngle = 0;

    void FirstTap();
    void CheckRotateToTap();
    void Rotate();
    /// Degrees anticlockwise from the right, for a world point. The very centre gives NaN, which turns nothing.
    float AngleToObject(Vec2 touchPos) const;
    float Distance_X(float touchPos_X) const { return std::abs(Owner().Position().x - touchPos_X); }
    float Distance_Y(float touchPos_Y) const { return std::abs(Owner().Position().y - touchPos_Y); }
    static float Hypotenuse(float distance_X, float distance_Y) { return std::hypot(distance_X, distance_Y); }

private:
    void OnCreate() override { *Instance = this; }
    void Update() override;
};

/// Pushes the capsule to one side while it is held. It needs a `Button` and an `Animator` beside it.
class ControlButton final : public Component, public PointerPressListener {
public:
    static void Describe(Schema& schema);

    MoveDirection btnType = MoveDirection::Right;
    /// Where a finger hint taps.
    Ref<SceneObject> centerPoint;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void SetAnimActive(bool avtive) { anim->SetBool("isActive", avtive); }

private:
    void OnStart() override;

    Ref<Button> button;
    Ref<Animator> anim;
};

/// A thing in the world that works as a control button.
class TouchObj final : public GameHelpers::TouchManager {
public:
    static void Describe(Schema& schema);

    MoveDirection btnType = MoveDirection::Right;

private:
    void TouchStart(const Gesture& /*gesture*/) override { EventsManager::ControlButtonPress(this, btnType); }
    void TouchUp() override { EventsManager::ControlButtonUp(this, btnType); }
};

/// Lights the buttons that lead back to the centre, while the capsule is away from it.
class HelperButtonsAnim final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<ControlButton>> list_ControlButtons;
    Ref<SceneObject> CenterPoint;

private:
    void Update() override;
};

}  // namespace Minigame1_3
