// The props with which the capsule drop ends: the parcel on its rope, its receiver and the motor's hum.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "framework/input/base_subscriber.h"

/// A character who waits for the parcel. The parcel flies to this object's position.
class QuadroDelivery3_PlayerController final : public Component {
public:
    void RandomizeIdleType() { anim->SetInt("IdleType", Random::Range(0, 2)); }
    /// Both do nothing until the character has first appeared.
    void SetJoy() { Perform("joy"); }
    void SetJump() { Perform("jump"); }

private:
    void OnCreate() override { anim = Owner().GetInChildren<Animator>(); }
    void Update() override;
    void Perform(std::string_view trigger);

    Ref<Animator> anim;
    float timerRandom = 0;
};

class QuadroDelivery3_Parcel final : public Component {
public:
    using DelCompleted = Callback<>;

    static inline RunState<Ref<QuadroDelivery3_Parcel>> instance;
    static inline StaticEvent<> OnParcellMoveCompleted;

    /// Lets the rope fade, flies to the character and shrinks away there.
    void GetParcell(Ref<QuadroDelivery3_PlayerController> quadroDelivery3_PlayerController) {
        Start(IeGetParcell(quadroDelivery3_PlayerController));
    }

private:
    void OnCreate() override { *instance = this; }
    Routine IeGetParcell(Ref<QuadroDelivery3_PlayerController> receiver);
};

/// Hums until the parcel has been handed over.
class QuadroDelivery3_Quadrocopter final : public BaseSubscriber {
private:
    void OnStart() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void StopMotor();
};

/// Draws its object's line through the hinge joints on and below it, in place of their own sprites.
class RopeLineRenderer final : public Component {
public:
    void HideRope() { Start(IeLerpColor()); }

private:
    void OnCreate() override;
    void LateUpdate() override;
    Routine IeLerpColor();

    std::vector<Ref<HingeJoint>> list_Joints;
    Ref<engine::LineRenderer> LineRenderer;
};
