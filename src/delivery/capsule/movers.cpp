/*
 * Moves the capsule on two independent axes. Sideways, buttons and borders ease a shared push
 * speed, and each physics step writes its sum with the wind into the body's velocity, while
 * TiltController leans by the same sum. Downwards, DecreseController runs one long tween that it
 * plays or pauses through events as the capsule enters or leaves the target's range. When that
 * tween completes, an event ends the sideways motion and the two-stage landing takes over both
 * axes.
 */
#include "delivery/capsule/movers.h"

#include "delivery/capsule/capsule.h"
#include "delivery/capsule/game_flow.h"
#include "delivery/capsule/wind.h"
#include "delivery/helpers/tween_controller.h"

using GameHelpers::TweenController;

namespace Minigame1_3 {
namespace {

// Both values are signed, with negative to the left: a push of -3 against a wind of 1 gives -2.
// With no push, the wind alone moves the capsule.
float SidewaysSpeed() {
    return *Capsule::moveSpeed + *WindManager::windForce;
}

}  // namespace

void HorizontalMovingController::Describe(Schema& schema) {
    schema.Field("defaultMoveSpeed", &HorizontalMovingController::defaultMoveSpeed);
    schema.Field("transitionMoveSpeedTime", &HorizontalMovingController::transitionMoveSpeedTime);
    schema.Field("repulsionTime", &HorizontalMovingController::repulsionTime);
    schema.Field("transitionMoveSpeedEase", &HorizontalMovingController::transitionMoveSpeedEase);
}

void HorizontalMovingController::Subscribe() {
    EventsManager::OnControlButtonUp += {this, &HorizontalMovingController::ButtonPressUp};
    EventsManager::OnControlButtonPress += {this, &HorizontalMovingController::ButtonPress};
    EventsManager::OnDecreaseCapsuleComplete += {this, &HorizontalMovingController::LandingStart};
    EventsManager::OnCapsuleCollisionToBorder += {this, &HorizontalMovingController::RepulsionCalculate};
    EventsManager::OnCapsuleCollisionExitToBorder += {this, &HorizontalMovingController::RepulsionEnd};
}

void HorizontalMovingController::Unsubscribe() {
    EventsManager::OnControlButtonUp -= {this, &HorizontalMovingController::ButtonPressUp};
    EventsManager::OnControlButtonPress -= {this, &HorizontalMovingController::ButtonPress};
    EventsManager::OnDecreaseCapsuleComplete -= {this, &HorizontalMovingController::LandingStart};
    EventsManager::OnCapsuleCollisionToBorder -= {this, &HorizontalMovingController::RepulsionCalculate};
    EventsManager::OnCapsuleCollisionExitToBorder -= {this, &HorizontalMovingController::RepulsionEnd};
}

// Through the body, so that the capsule glides between the steps and its rope feels the pull.
void HorizontalMovingController::HorizontalMove() {
    // Only x is written, which leaves the height to DecreseController's tween.
    Get<RigidBody>()->velocity.x = SidewaysSpeed();
}

// Clearing the callback stops further writes, but the body would keep its last speed. Setting x to
// 0 as well stops it from drifting against the landing tween, which moves x too.
void HorizontalMovingController::LandingStart() {
    HorizontalMoving = {};
    Get<RigidBody>()->velocity.x = 0;
}

// A border pushes only once. A button that cancelled that push would let the capsule drift off the screen.
bool HorizontalMovingController::HeedsButtons() const {
    return !*Capsule::isDicrease && !_isInBorder;
}

void HorizontalMovingController::ButtonPress(Ref<Object> obj, MoveDirection buttonType) {
    if (!HeedsButtons()) return;
    currentControlObj = obj;
    CustomMovingStart(buttonType);
}

// Only the button pressed last can end the push. If left is held, right is pressed and left is
// then let go, the capsule keeps moving right. A release during a rebound is ignored, and
// RepulsionEnd ends that push instead.
void HorizontalMovingController::ButtonPressUp(Ref<Object> obj, MoveDirection /*buttonType*/) {
    if (HeedsButtons() && obj == currentControlObj) CustomMovingEnd();
}

// The direction is stored first, because ChangeMoveSpeed takes the sign of the speed from it.
void HorizontalMovingController::CustomMovingStart(MoveDirection moveType) {
    moveDirection = moveType;
    EventsManager::CustomMovingStart(moveDirection);
    ChangeMoveSpeed();
}

// Listeners are told the direction of the push that is ending, so the event goes out before the
// wind's direction replaces it.
void HorizontalMovingController::CustomMovingEnd() {
    EventsManager::CustomMovingEnd(moveDirection);
    moveDirection = *WindManager::windDirection;
    ToDefaultMoveSpeed();
}

// The flag goes up before the push starts, so that buttons are ignored until RepulsionEnd. Other
// border names are passed over and leave the motion as it was.
void HorizontalMovingController::RepulsionCalculate(const std::string& borderName) {
    if (borderName != LeftBorder && borderName != RightBorder) return;
    _isInBorder = true;
    Repulsion(borderName == LeftBorder ? MoveDirection::Right : MoveDirection::Left);
}

void HorizontalMovingController::RepulsionEnd() {
    _isInBorder = false;
    CustomMovingEnd();
}

// The previous tween is killed first, or two would write the same speed at once. The new one sets
// out from the current speed, so a reversal from -3 to 3 passes smoothly through 0. It takes the
// same time as easing from 3 to 0.
void HorizontalMovingController::EaseSpeedTo(float speed) {
    TweenController::TweenKill(changeMoveSpeedTween);
    const Callback<float> set(this, [](float value) { *Capsule::moveSpeed = value; });
    changeMoveSpeedTween =
        Tween::Value(*Capsule::moveSpeed, speed, transitionMoveSpeedTime, set).SetEase(transitionMoveSpeedEase);
}

void TiltController::Describe(Schema& schema) {
    schema.Field("tiltAngle", &TiltController::tiltAngle);
}

void TiltController::FixedUpdate() {
    // With a tiltAngle of 5, a speed of 2 to the right gives -10 degrees, and the same speed to
    // the left gives 10.
    Owner().SetEulerAngles({0, 0, *Capsule::isLanging ? 0 : -tiltAngle * SidewaysSpeed()});
}

void DecreseController::Describe(Schema& schema) {
    schema.Field("cistern_Y_Pos", &DecreseController::cistern_Y_Pos);
    schema.Field("decreaseEase", &DecreseController::decreaseEase);
    schema.Field("landingTime", &DecreseController::landingTime);
    schema.Field("finalScaleOnLanding", &DecreseController::finalScaleOnLanding);
    schema.Field("landingScaleEase", &DecreseController::landingScaleEase);
    schema.Field("timePercentKoof", &DecreseController::timePercentKoof);
    schema.Field("additiveLandingValueY", &DecreseController::additiveLandingValueY);
    schema.Field("landingEndPosY", &DecreseController::landingEndPosY);
    schema.Field("refreshDecreaseTime", &DecreseController::refreshDecreaseTime);
    schema.Field("refreshDecreaseEase", &DecreseController::refreshDecreaseEase);
    schema.Field("refreshDecreaseForce", &DecreseController::refreshDecreaseForce);
    schema.Field("targetPointArea", &DecreseController::targetPointArea);
    schema.Field("range", &DecreseController::range);
}

void DecreseController::Subscribe() {
    EventsManager::OnDecreaseCapsuleContinue += {this, &DecreseController::DecreaseContinue};
    EventsManager::OnDecreaseCapsulePause += {this, &DecreseController::DecreasePause};
}

void DecreseController::Unsubscribe() {
    EventsManager::OnDecreaseCapsuleContinue -= {this, &DecreseController::DecreaseContinue};
    EventsManager::OnDecreaseCapsulePause -= {this, &DecreseController::DecreasePause};
}

void DecreseController::Initialize() {
    playGroundManager = *PlayGroundManager::Instance;
    decreaseTime = playGroundManager->DecreaseTime();
    *Capsule::isLanging = false;
}

// The duration counts playing time only. A descent of 20 seconds that is paused for 5 reaches its
// end after 25.
void DecreseController::DecreaseStart() {
    decreaseTween = Tween::MoveYTo(Owner(), cistern_Y_Pos, decreaseTime)
                        .SetEase(decreaseEase)
                        .OnComplete({this, &DecreseController::LandingStart});
}

// Raises an event only when the capsule crosses the edge of the range, not on every frame. With
// the target at x 1 and a range of 2, x 2.9 is inside and x 3 is already outside. The new state is
// stored before the event goes out.
void DecreseController::Update() {
    if (!targetPointArea) return;
    const bool isInRange = std::abs(Owner().Position().x - targetPointArea->Position().x) < range;
    if (isInRange == isDecreasing) return;
    isDecreasing = isInRange;
    if (isInRange) {
        EventsManager::DecreaseCapsuleContinue();
    } else {
        EventsManager::DecreaseCapsulePause();
    }
}

void DecreseController::DecreaseContinue() {
    TweenController::TweenPlay(decreaseTween);
}

void DecreseController::DecreasePause() {
    TweenController::TweenPause(decreaseTween);
}

void DecreseController::LandingStart() {
    // Raised before Landing, so that HorizontalMovingController gives up the sideways motion
    // before the landing tweens begin.
    EventsManager::DecreaseCapsuleComplete();
    Landing();
}

// timePercentKoof is a fraction from 0 to 1. With a landingTime of 2 and a fraction of 0.25, the
// first stage takes 0.5 seconds and the second 1.5. The capsule is centred during the first, so
// the second goes straight down. landingScaleEase needs two entries, since at() throws on a
// missing one.
void DecreseController::Landing() {
    const float firstStage = landingTime * timePercentKoof;
    Tween::MoveXTo(Owner(), 0, firstStage);
    Tween::MoveYTo(Owner(), additiveLandingValueY, firstStage)
        .SetEase(landingScaleEase.at(0))
        .OnComplete({this, [this, firstStage] { FinishLanding(landingTime - firstStage); }});
}

void DecreseController::FinishLanding(float time) {
    Tween::MoveYTo(Owner(), landingEndPosY, time).SetEase(landingScaleEase.at(1));
    Tween::ScaleTo(Owner(), finalScaleOnLanding, time).SetEase(landingScaleEase.at(1));
}

}  // namespace Minigame1_3
