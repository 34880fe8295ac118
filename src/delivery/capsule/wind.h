// The gusts that push the capsule, and the gauge, leaves and branches that show them.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "engine/animation/track_player.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"
#include "framework/input/base_subscriber.h"

namespace Minigame1_3 {

/// Blows gust after gust from a random side: each builds up, recedes, holds and fades out. The cycle ends with this
/// component, and the next visit starts from the force that it left.
class WindManager final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<WindManager>> Instance;
    /// Units a second, to the right.
    static inline RunState<float> windForce;
    static inline RunState<MoveDirection> windDirection;

    /// The force that a gust holds, and that of its peak.
    float defaultWindForce = 0;
    float maxWindForce = 1;
    float transitionsWindForceTime = 1;
    Ease transitionEase = Ease::OutQuad;
    /// The shortest and the longest hold, in seconds.
    std::vector<float> timeChangeWindType{1, 1};

    Tween waitTween;
    /// The tween of the current phase.
    Tween changeWindForceTween;
    int windTypeKoof = 1;
    Tween windCycle;
    /// A copy of `windForce`, for inspection.
    float winForse = 0;

    void Initialize() {}
    void StartGame() { RandomWindType(); }
    void SetParams(float defaultForce, float maxForce, float transitionSeconds, std::vector<float> holdSeconds);
    float MaxWindForce() const { return maxWindForce; }

    void RandomWindType();
    void SetWindType(MoveDirection type, int koof);
    void WindTypeTransition();
    void ToDefaultWindForce();
    void DefaultWindForce();
    void RefreshWindForce();

    static void ChangeWindForce(float& variable, float value);
    static void SetValue(float& variable, float value) { variable = value; }

private:
    void OnCreate() override { *Instance = this; }
    void OnStart() override { RandomWindType(); }
    void Update() override { winForse = *windForce; }

    float TowardsGust(float force) const { return force * static_cast<float>(windTypeKoof); }
    Tween Blow(float force, float seconds, Ease ease, void (WindManager::*nextPhase)());
};

/// The gauge: an arrow and a fill for each side.
class WindPanel final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<WindPanel>> Instance;

    std::vector<Ref<SceneObject>> windDirectionImages;
    std::vector<Ref<Image>> windForceTimeImages;
    MoveDirection windDirection = MoveDirection::Right;

    void Initialize() { ZeroingImages(windForceTimeImages); }
    static void ZeroingImages(const std::vector<Ref<Image>>& images);
    void ChangeWindDirection(MoveDirection newWindDirection);
    void WindDirectionVisualize(MoveDirection windType);
    void ChangeWindForce(float /*value*/) { WindForceVisualize(); }
    void WindForceVisualize();
    static float PercentCalculate(float value, float maxValue) { return value / maxValue; }

private:
    void OnCreate() override { *Instance = this; }
    void OnStart() override { Initialize(); }
    void Subscribe() override;
    void Unsubscribe() override;
};

/// Lets particles drift with the wind.
class WeatherEffectsManager final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<WeatherEffectsManager>> Instance;

    /// The particles' acceleration for one unit of wind.
    float convertForceParam = 1;
    std::vector<Ref<ParticleEmitter>> wheatherParticles;

    void ChangeWindForce(float windForce) { ChangeForceDirection(convertForceParam * windForce); }
    void ChangeForceDirection(float direction);

private:
    void OnCreate() override { *Instance = this; }
    void Subscribe() override;
    void Unsubscribe() override;
};

using AnimationNames = std::vector<std::string>;

/// Plays one random animation of its current set after another.
class Branch final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    Ref<TrackPlayer> skeletonAnimation;
    AnimationNames activeAnimations;

    void SetState(const AnimationNames& animationsList);
    /// With an empty list, what plays goes on.
    void SetAnimation(const AnimationNames& animationsList, bool loop);
    static std::string RandomAnimation(const AnimationNames& animationsList) { return Random::Pick(animationsList); }
    void State_Complete(const TrackEntry& /*trackEntry*/) { SetAnimation(activeAnimations, false); }

private:
    void Subscribe() override;
    void Unsubscribe() override;
};

/// The branches of one tree, and their animations for each state of the wind.
class BranchesControl final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<Branch>> branches;
    AnimationNames idleAnimations;
    AnimationNames rightWindDirectionAnimations;
    AnimationNames leftWindDirectionAnimations;
    MoveDirection windDirection = MoveDirection::Right;

    void ChangeWindDirection(MoveDirection side);
    void SetBranchState(const AnimationNames& animationsList);
    void WindRecession() { SetBranchState(idleAnimations); }
};

/// Bends both trees while a gust builds up, and rests them from then until the next.
class BranchesManager final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<BranchesManager>> Instance;

    Ref<BranchesControl> leftBranches;
    Ref<BranchesControl> rightBranches;

    void ChangeWindDirection(MoveDirection windDirection);
    void WindRecession();

private:
    void OnCreate() override { *Instance = this; }
    void Subscribe() override;
    void Unsubscribe() override;
};

}  // namespace Minigame1_3
