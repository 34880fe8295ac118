/*
 * Answers the hub's events with sounds and motion. The dial's part moves parcel and rope with each
 * turn and restarts the wait for the finger hint; the capsule's part hisses during a push and
 * chains the landing animations; the windsock follows the wind's force. Each adds its handlers in
 * Subscribe and removes the same ones in Unsubscribe, so the two lists have to stay alike.
 */
#include "delivery/capsule/effects.h"

#include "delivery/capsule/capsule.h"
#include "delivery/capsule/wind.h"
#include "services/audio/audio_controller.h"

namespace Minigame1_3 {
namespace {

using CapsuleAnimations = CapsuleAnimationController::CapsuleAnimations;

constexpr float DegreesPerTick = 30;
constexpr float IdleSecondsBeforeHint = 4;
constexpr float HintTurnSeconds = 2.5f;
constexpr int HintPoints = 12;
/// How far the windsock hangs below the level, in a calm and at a gust's peak.
constexpr float CalmDroop = 78;
constexpr float GustDroop = 4;

}  // namespace

void DialEffects::Describe(Schema& schema) {
    schema.Field("handle", &DialEffects::handle);
    schema.Field("rope", &DialEffects::rope);
    schema.Field("parcel", &DialEffects::parcel);
    schema.Field("ropePerTurn", &DialEffects::ropePerTurn);
}

void DialEffects::Subscribe() {
    EventsManager::OnWrap += {this, &DialEffects::Turn};
    EventsManager::OnWrapComplete += {this, &DialEffects::Cheer};
}

void DialEffects::Unsubscribe() {
    EventsManager::OnWrap -= {this, &DialEffects::Turn};
    EventsManager::OnWrapComplete -= {this, &DialEffects::Cheer};
}

void DialEffects::OnDisable() {
    BaseSubscriber::OnDisable();
    // Ends a hint that is shown as well as one still waiting, so neither outlasts the disabled
    // component.
    HideHint();
}

void DialEffects::Turn(float degrees) {
    HideHint();
    // Every turn cancels the earlier wait and begins a new one, so the finger comes back only
    // after 4 seconds without a turn.
    _nextHint = Invoke({this, &DialEffects::ShowHint}, IdleSecondsBeforeHint);

    // The degrees are negative, so the parcel goes down: -90 with a ropePerTurn of 2 lowers it by
    // 0.5.
    parcel->SetLocalPosition(parcel->LocalPosition() + Vec3(0, degrees / 360 * ropePerTurn));
    rope->points.back() = parcel->LocalPosition();

    _sinceTick -= degrees;
    if (_sinceTick < DegreesPerTick) return;
    // Keeps the remainder for the next tick: 25 and a turn of -10 make 35, which ticks and leaves
    // 5. A single turn past several marks still ticks once.
    _sinceTick = Repeat(_sinceTick, DegreesPerTick);
    AudioController::PlaySound("DialTick", StreamGroup::FX, 0.7f);
}

void DialEffects::Cheer() {
    AudioController::PlaySound("Pravilnaa posilka");
}

void DialEffects::ShowHint() {
    const Vec3 centre = Owner().Position();
    std::vector<Vec3> circle;
    // Makes one point more than HintPoints, so that the last, at -360 degrees, falls on the first
    // and closes the circle. The steps of -30 run clockwise.
    for (int i = 0; i <= HintPoints; ++i) {
        circle.push_back(centre +
                         Quat::AboutZ(-360.0f * static_cast<float>(i) / HintPoints) * (handle->Position() - centre));
    }
    _hint = KUZ_Tutorials::FingerTutorial::Create(
        Drag(circle, HintTurnSeconds, PathType::CatmullRom).SetLoops(Tween::Endless));
    _hint->Play();
}

void DialEffects::HideHint() {
    _nextHint.Stop();
    if (const auto hint = std::exchange(_hint, {})) hint->Stop();
}

void CapsuleEffects::Subscribe() {
    EventsManager::OnCustomMovingStart += {this, &CapsuleEffects::Ignite};
    EventsManager::OnCustomMovingEnd += {this, &CapsuleEffects::Extinguish};
    EventsManager::OnDecreaseCapsuleComplete += {this, &CapsuleEffects::Land};
}

void CapsuleEffects::Unsubscribe() {
    EventsManager::OnCustomMovingStart -= {this, &CapsuleEffects::Ignite};
    EventsManager::OnCustomMovingEnd -= {this, &CapsuleEffects::Extinguish};
    EventsManager::OnDecreaseCapsuleComplete -= {this, &CapsuleEffects::Land};
}

void CapsuleEffects::Ignite() {
    // A push may replace another that got no end. The hiss is then still running, and a second
    // loop would take the handle needed to stop the first.
    if (!_hiss) _hiss = AudioController::PlaySound("CapsuleThruster", StreamGroup::FX, 0.6f, true);
}

void CapsuleEffects::Land() {
    AudioController::PlaySound("Sparkle");
    Get<CapsuleAnimationController>()->SetAnimation(CapsuleAnimations::Landing, false,
                                                    {this, &CapsuleEffects::TouchDown});
}

void CapsuleEffects::TouchDown() {
    AudioController::PlaySound("CapsuleLanding", StreamGroup::FX, 0.5f);
    Get<CapsuleAnimationController>()->SetAnimation(CapsuleAnimations::IdleLanding, true);
}

void Windsock::Subscribe() {
    EventsManager::OnChangeWindForce += {this, &Windsock::Follow};
    EventsManager::OnChangeWindDirection += {this, &Windsock::Whoosh};
}

void Windsock::Unsubscribe() {
    EventsManager::OnChangeWindForce -= {this, &Windsock::Follow};
    EventsManager::OnChangeWindDirection -= {this, &Windsock::Whoosh};
}

void Windsock::Follow(float force) {
    // Needs a maximum above zero. A force to the left at half of it gives a droop of 41, midway
    // between 78 and 4, and a half turn.
    const float droop = Lerp(CalmDroop, GustDroop, std::abs(force) / (*WindManager::Instance)->MaxWindForce());
    Owner().SetLocalEulerAngles({0, force < 0 ? 180.0f : 0, -droop});
}

void Windsock::Whoosh() {
    AudioController::PlaySound("WindGust", StreamGroup::FX, 0.5f);
}

}  // namespace Minigame1_3
