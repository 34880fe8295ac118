/*
 * Animates the capsule, reports its contacts with the screen borders and answers pushes with
 * flames. Contacts go out through EventsManager, while pushes and the end of the descent come in
 * through it; the movers are called directly only to start them. The engine at the end keeps its
 * stage and power in static state, apart from the capsule's.
 */
#include "delivery/capsule/capsule.h"

#include "delivery/capsule/movers.h"
#include "delivery/capsule/panels.h"
#include "delivery/helpers/skeleton_helpers.h"

namespace Minigame1_3 {
namespace {

// Contacts are told apart by the object's exact name, so a border that is renamed in the scene is
// no longer reported.
bool IsBorder(const Contact& other) {
    return other.name == LeftBorder || other.name == RightBorder;
}

}  // namespace

void CapsuleAnimationController::Describe(Schema& schema) {
    schema.Field("capsuleAnimation", &CapsuleAnimationController::capsuleAnimation);
}

void CapsuleAnimationController::SetAnimation(CapsuleAnimations selectedAnimation, bool loop, Callback<> callBack) {
    // The animation is asked for by its enumerator's name, so renaming an enumerator changes the
    // request.
    const std::string name = EnumName(selectedAnimation);
    capsuleAnimation->Play(0, name, loop);
    // The delay is the length of one pass, even when the animation loops: with a pass of 2 seconds
    // the call comes once, after 2 seconds, and the loop plays on.
    if (callBack)
        Invoke(std::move(callBack), GameHelpers::SkeletonHelpers::GetAnimationDuration(*capsuleAnimation, name));
}

void CollisionController::OnTriggerEnter(const Contact& other) {
    if (IsBorder(other)) EventsManager::CapsuleCollisionToBorder(other.name);
}

void CollisionController::OnTriggerExit(const Contact& other) {
    if (IsBorder(other)) EventsManager::CapsuleCollisionExitToBorder();
}

void Capsule::Describe(Schema& schema) {
    schema.Field("smalFires", &Capsule::smalFires);
    schema.Field("animationController", &Capsule::animationController);
    schema.Field("horizontalMovingController", &Capsule::horizontalMovingController);
    schema.Field("decreseController", &Capsule::decreseController);
    schema.Field("collisionController", &Capsule::collisionController);
    schema.Field("progressPanel", &Capsule::progressPanel);
    schema.Field("moveDirection", &Capsule::moveDirection);
}

void Capsule::Subscribe() {
    EventsManager::OnDecreaseCapsuleComplete += {this, &Capsule::LandingStart};
    EventsManager::OnCustomMovingStart += {this, &Capsule::CustomMovingStart};
    EventsManager::OnCustomMovingEnd += {this, &Capsule::CustomMovingEnd};
}

// Has to mirror Subscribe: a handler added there needs its removal here.
void Capsule::Unsubscribe() {
    EventsManager::OnDecreaseCapsuleComplete -= {this, &Capsule::LandingStart};
    EventsManager::OnCustomMovingStart -= {this, &Capsule::CustomMovingStart};
    EventsManager::OnCustomMovingEnd -= {this, &Capsule::CustomMovingEnd};
}

void Capsule::StartGame() {
    horizontalMovingController->StartGame();
    decreseController->DecreaseStart();
}

void Capsule::CustomMovingStart(MoveDirection direction) {
    collisionController->SetCustomMovingState(true);
    // A push that a border takes over gets no end of its own, and its flame would burn on.
    for (const auto& fire : smalFires) fire->Stop();
    // Right takes flame 0 and Left flame 1; `at` throws if the list has no entry for the side.
    smalFires.at(IndexOf(direction))->Play();
}

void Capsule::CustomMovingEnd(MoveDirection direction) {
    collisionController->SetCustomMovingState(false);
    smalFires.at(IndexOf(direction))->Stop();
}

void Capsule::LandingStart() {
    *isDicrease = false;
    *isLanging = true;
    progressPanel->Hide();
}

void CapsuleEngineController::Describe(Schema& schema) {
    schema.Field("enginePowerParameters", &CapsuleEngineController::enginePowerParameters);
}

void CapsuleEngineController::Subscribe() {
    EventsManager::OnControlButtonUp += {this, &CapsuleEngineController::ButtonPressUp};
    EventsManager::OnControlButtonPress += {this, &CapsuleEngineController::ButtonPress};
}

void CapsuleEngineController::Unsubscribe() {
    EventsManager::OnControlButtonUp -= {this, &CapsuleEngineController::ButtonPressUp};
    EventsManager::OnControlButtonPress -= {this, &CapsuleEngineController::ButtonPress};
}

void CapsuleEngineController::Shift(int stages) {
    // Clamped before the list is read: a step down from NoPower stays at 0, and one up from
    // MaxPower stays at 3. The list therefore needs four entries, and `at` throws if the one asked
    // for is missing.
    const int stage =
        std::clamp(static_cast<int>(*currentEngineStage) + stages, 0, static_cast<int>(EngineStage::MaxPower));
    *currentEngineStage = static_cast<EngineStage>(stage);
    *curentEnginePowerParameter = enginePowerParameters.at(stage);
}

}  // namespace Minigame1_3
