// The capsule, with the components that animate it and sense the screen's borders.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "engine/animation/track_player.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "framework/input/base_subscriber.h"

namespace Minigame1_3 {

class DecreseController;
class HorizontalMovingController;
namespace SecondPart {
class ProgressPanel;
}

/// The names of the trigger areas that turn the capsule back.
inline constexpr std::string_view LeftBorder = "ScreenBorderLeft";
inline constexpr std::string_view RightBorder = "ScreenBorderRight";

class CapsuleAnimationController final : public Component {
public:
    enum class CapsuleAnimations { Flying, Landing, IdleLanding };

    static void Describe(Schema& schema);

    static inline RunState<Ref<CapsuleAnimationController>> Instance;

    Ref<TrackPlayer> capsuleAnimation;

    /// Calls back once, after one pass of the animation.
    void SetAnimation(CapsuleAnimations selectedAnimation, bool loop, Callback<> callBack = {});

private:
    void OnCreate() override { *Instance = this; }
};

/// Tells the hub when the capsule enters and leaves a border.
class CollisionController final : public Component, public ContactListener {
public:
    bool isCustomMoving = false;

    void SetCustomMovingState(bool isCustom) { isCustomMoving = isCustom; }
    void OnTriggerEnter(const Contact& other) override;
    void OnTriggerExit(const Contact& other) override;
};

/// Starts its movers, and fires a side flame for every push.
class Capsule final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    static inline StaticEvent<> OnGameComplete;
    static inline RunState<Ref<Capsule>> Instance;
    /// The speed of the push, in units a second to the right. It carries over to the next visit.
    static inline RunState<float> moveSpeed;
    /// While set, the buttons are ignored.
    static inline RunState<bool> isDicrease;
    static inline RunState<bool> isLanging;

    /// By the side of the push.
    std::vector<Ref<ParticleEmitter>> smalFires;
    Ref<CapsuleAnimationController> animationController;
    Ref<HorizontalMovingController> horizontalMovingController;
    Ref<DecreseController> decreseController;
    Ref<CollisionController> collisionController;
    Ref<SecondPart::ProgressPanel> progressPanel;
    MoveDirection moveDirection = MoveDirection::Right;

    Vec3 GetPosition() const { return Owner().Position(); }

    void Initialize() {}
    void StartGame();
    void CustomMovingStart(MoveDirection direction);
    void CustomMovingEnd(MoveDirection direction);
    void LandingStart();
    void LandingIdle() {}

private:
    void OnCreate() override { *Instance = this; }
    void Subscribe() override;
    void Unsubscribe() override;
};

/// An engine whose power is set in stages. The buttons reach it, but do not change it.
class CapsuleEngineController final : public BaseSubscriber {
public:
    enum class EngineStage { NoPower, LowPower, MiddlePower, MaxPower };

    static void Describe(Schema& schema);

    static inline RunState<float> curentEnginePowerParameter;
    static inline RunState<EngineStage> currentEngineStage;

    /// The power of each stage.
    std::vector<float> enginePowerParameters;

    static void Initialize() { *currentEngineStage = EngineStage::NoPower; }
    /// Both stop at the last stage in their direction.
    void NextStage() { Shift(1); }
    void PreviousStage() { Shift(-1); }

    void ButtonPress(Ref<Object> /*obj*/, MoveDirection /*buttonType*/) {}
    void ButtonPressUp(Ref<Object> /*obj*/, MoveDirection /*buttonType*/) {}
    void ButtonPressDown() {}

private:
    void OnStart() override { Initialize(); }
    void Subscribe() override;
    void Unsubscribe() override;

    void Shift(int stages);
};

/// Marks a cistern to land in.
class Cistern final : public Component {
public:
    static inline RunState<Ref<Cistern>> Instance;
};

/// Marks the scene's tablet.
class TheTablet final : public Component {
public:
    static inline RunState<Ref<TheTablet>> Instance;

private:
    void OnCreate() override { *Instance = this; }
};

}  // namespace Minigame1_3
