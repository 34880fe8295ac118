/*
 * Plays the end of the delivery and keeps its props alive until then. The parcel's routine fades
 * the rope, flies to the receiver, shrinks and raises OnParcellMoveCompleted, which silences the
 * motor. Meanwhile the rope's line copies its joints' positions every frame, and the receiver
 * changes its idle pose at random.
 */
#include "delivery/capsule/hand_over.h"

#include "engine/animation/tween.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr const char* MotorSound = "Motor";
constexpr float RopeFadeSeconds = 0.5f;

}  // namespace

void QuadroDelivery3_PlayerController::Update() {
    timerRandom -= Time::Delta();
    if (timerRandom >= 0) return;
    timerRandom = Random::Range(5.0f, 9.0f);
    RandomizeIdleType();
}

void QuadroDelivery3_PlayerController::Perform(std::string_view trigger) {
    if (!anim) return;
    RandomizeIdleType();
    anim->SetTrigger(trigger);
}

// The flight lasts 2 seconds and the shrinking fills its last one, so both end together, just as
// the event goes out. The receiver's position is read once, when the flight begins.
Routine QuadroDelivery3_Parcel::IeGetParcell(Ref<QuadroDelivery3_PlayerController> receiver) {
    if (const auto rope = FindComponent<RopeLineRenderer>()) rope->HideRope();
    co_await NextFrame();
    Tween::MoveTo(Owner(), receiver->Owner().Position(), 2);
    co_await Seconds(1);
    Tween::ScaleTo(Owner(), 0, 1);
    co_await Seconds(1);
    OnParcellMoveCompleted();
}

void QuadroDelivery3_Quadrocopter::OnStart() {
    AudioController::Play(MotorSound).Group(StreamGroup::FX).Loop(true).Volume(0.4f).Start();
}

void QuadroDelivery3_Quadrocopter::Subscribe() {
    QuadroDelivery3_Parcel::OnParcellMoveCompleted += {this, &QuadroDelivery3_Quadrocopter::StopMotor};
}

void QuadroDelivery3_Quadrocopter::Unsubscribe() {
    QuadroDelivery3_Parcel::OnParcellMoveCompleted -= {this, &QuadroDelivery3_Quadrocopter::StopMotor};
}

void QuadroDelivery3_Quadrocopter::StopMotor() {
    AudioController::StopSound(MotorSound);
}

void RopeLineRenderer::OnCreate() {
    list_Joints = Owner().GetAllInChildren<HingeJoint>();
    for (const auto& joint : list_Joints) {
        if (const auto sprite = joint->Get<Sprite>()) sprite->SetEnabled(false);
    }
    LineRenderer = Get<engine::LineRenderer>();
    // Sized once here, because LateUpdate writes by index and never grows the list.
    LineRenderer->points.resize(list_Joints.size());
}

void RopeLineRenderer::LateUpdate() {
    for (std::size_t i = 0; i < list_Joints.size(); ++i) LineRenderer->points[i] = list_Joints[i]->Owner().Position();
}

// Alpha falls by the frame's share of the fade: a frame of 0.1 seconds takes off 0.2. MoveTowards
// stops at exactly 0, which ends the loop.
Routine RopeLineRenderer::IeLerpColor() {
    do {
        const float alpha = MoveTowards(LineRenderer->endColor.a, 0, Time::Delta() / RopeFadeSeconds);
        LineRenderer->startColor = LineRenderer->endColor = Color::White().WithAlpha(alpha);
        co_await NextFrame();
    } while (LineRenderer->endColor.a > 0);
}
