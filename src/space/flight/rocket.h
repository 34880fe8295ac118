// The rocket, and the ground that it leaves.
#pragma once

#include "engine/physics/physics.h"
#include "engine/script.h"
#include "framework/state/game_enums.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

/// Lifts off by itself, settles at the bottom of the screen, and then follows a finger sideways until it lands.
class RocketController final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    /// One of these sounds at each knock against a planet.
    static constexpr std::array HitSounds = {"CanHit1", "CanHit2", "CanHit3", "CanHit4", "CanHit5"};

    static inline RunState<Ref<RocketController>> Instance;
    static inline StaticEvent<> OnLiftOff;
    /// The rocket has settled, and can be steered.
    static inline StaticEvent<> OnObsticalsReady;
    static inline StaticEvent<Ref<SceneObject>> CollectCoinEvent;
    static inline StaticEvent<> PlanetHitEvent;

    Ref<SceneObject> upperPos;
    Ref<SceneObject> lowerPos;
    /// What is steered: this object, or a child of it.
    Ref<SceneObject> rocket;
    Ref<Animator> fire;
    /// Optional: a burst for each hit.
    Ref<ParticleEmitter> bump;
    /// The share of the way to the finger that it covers in each frame.
    float speed = 0.08f;
    /// Degrees for each unit between the finger and the rocket.
    float tiltAngle = 8;
    float tiltSpeed = 0.2f;
    float bordersOffset = 0.5f;
    float goDownSpeed = 1;
    float FireExhaustForceYscale = 2;
    float fireForceTime = 1;
    /// Seconds after a hit in which another neither sounds nor costs a coin.
    float hitSoundFrequensy = 0.2f;

    // The rocket itself reads neither.
    float takeOffTime = 0;
    float landingScale = 0.5f;

    void Init(float time) { takeOffTime = time; }
    void LiftOff();
    void GoDownToScreenBottom();
    void Landing();
    void FaceToLandingPlanet();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(const Contact& other) override;
    void OnTriggerExit(const Contact& other) override;

    void StartSteering();
    void StopSteering();
    void On_TouchStart() { isControlling = true; }
    void OnTouchUp();
    void Translate();
    void Tilt();
    /// Keeps the rocket on the screen: gliding back when `elapsed`, else at once.
    void NormalizeToScreen(bool elapsed);
    void HitSound();
    static void Arrive();

    Ref<Animator> cameraAnimator;
    Vec2 targetPosition;
    bool isControlling = false;
    bool isHitSoundBusy = false;
    bool isAllowedControlAllowed = false;
    bool isCollided = false;
};

/// A planet's launch site. After lift-off its layers slide away, and the sky gives way to the stars.
class PlanetBG final : public Component {
public:
    static void Describe(Schema& schema);

    static inline StaticEvent<> StarsApear;
    /// The take-off is over.
    static inline StaticEvent<> GoDown;

    Color cameraBGColor;
    /// Its children are the layers, which set off one after another.
    Ref<SceneObject> BGGroup;
    Ref<SceneObject> LaunchPlace;
    Ref<SceneObject> BGFinalPoint;
    float colorChangeSpeed = 0.3f;
    float takeOffTime = 4;
    float LiftOffDelay = 0.3f;
    float StarsAppearDelay = 7;

    // The background itself reads none of these.
    PlanetType planet = PlanetType::Earth;
    float bgShiftTime = 4;
    float BgShiftAmount = 1;

    void AnimateBG();

private:
    void OnCreate() override { Camera::Main()->background = cameraBGColor; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SlideAway();
    void ShowStars();

    bool isTimeToChangeCameraColor = false;
};
