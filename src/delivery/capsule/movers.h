// What moves the capsule: sideways with the pushes and the wind, and down while it is over the target.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "engine/animation/tween.h"
#include "framework/input/base_subscriber.h"

namespace Minigame1_3 {

class PlayGroundManager;

/// Moves the kinematic body beside it by the push and the wind. A border pushes back until the capsule has left it.
class HorizontalMovingController final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    /// Runs in every physics step.
    Callback<> HorizontalMoving;
    /// The speed of a push, which must beat the strongest wind, and how it is reached and lost.
    float defaultMoveSpeed = 0;
    float transitionMoveSpeedTime = 0;
    float repulsionTime = 0;
    Ease transitionMoveSpeedEase = Ease::OutQuad;
    MoveDirection windDirection = MoveDirection::Right;
    MoveDirection moveDirection = MoveDirection::Right;
    Tween changeMoveSpeedTween;
    float windForce = 0;
    /// The button whose press began the push.
    Ref<Object> currentControlObj;

    void StartGame() { HorizontalMoving = {this, &HorizontalMovingController::HorizontalMove}; }
    void HorizontalMove();
    void LandingStart();

    void ButtonPress(Ref<Object> obj, MoveDirection buttonType);
    void ButtonPressUp(Ref<Object> obj, MoveDirection buttonType);
    void CustomMovingStart(MoveDirection moveType);
    void CustomMovingEnd();

    void RepulsionCalculate(const std::string& borderName);
    void Repulsion(MoveDirection repulsionDirection) { CustomMovingStart(repulsionDirection); }
    void RepulsionEnd();

    void ChangeMoveSpeed() { EaseSpeedTo(moveDirection == MoveDirection::Left ? -defaultMoveSpeed : defaultMoveSpeed); }
    void ToDefaultMoveSpeed() { EaseSpeedTo(0); }
    static void SetValue(float& variable, float value) { variable = value; }

private:
    void FixedUpdate() override { HorizontalMoving(); }
    void Subscribe() override;
    void Unsubscribe() override;

    bool HeedsButtons() const;
    void EaseSpeedTo(float speed);

    bool _isInBorder = false;
};

/// Leans its object into the capsule's sideways motion, until the landing.
class TiltController final : public Component {
public:
    static void Describe(Schema& schema);

    /// Degrees for one unit a second.
    float tiltAngle = 0;

private:
    void FixedUpdate() override;
};

/// Lowers the capsule while it is within range of the target, and then lands it at x 0.
/// The scene must create its `PlayGroundManager` first.
class DecreseController final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    /// The height at which the descent ends.
    float cistern_Y_Pos = 0;
    Ease decreaseEase = Ease::Linear;

    float landingTime = 0;
    float finalScaleOnLanding = 1;
    /// The landing has two stages: their eases, the first one's share of the time, and the height at which each ends.
    std::vector<Ease> landingScaleEase{Ease::OutQuad, Ease::OutQuad};
    float timePercentKoof = 0;
    float additiveLandingValueY = 0;
    float landingEndPosY = 0;

    float refreshDecreaseTime = 0;
    Ease refreshDecreaseEase = Ease::Linear;
    float refreshDecreaseForce = 0;

    /// With no target the descent never pauses.
    Ref<SceneObject> targetPointArea;
    float range = 2;
    bool isDecreasing = false;
    float decreaseTime = 0;
    Ref<PlayGroundManager> playGroundManager;
    Tween decreaseTween;

    void Initialize();
    void DecreaseStart();
    void DecreaseContinue();
    void DecreasePause();
    void LandingStart();
    void Landing();
    void FinishLanding(float time);

private:
    void OnCreate() override { Initialize(); }
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;
};

}  // namespace Minigame1_3
