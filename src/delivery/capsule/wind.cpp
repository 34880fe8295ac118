/*
 * Drives the wind as a chain of tweens and lets the scene react to it through events. Each phase
 * of WindManager ends by calling the next: rise to the peak, fall back, hold, fade to zero, then a
 * new random side. The force is a shared static value, positive to the right and negative to the
 * left, and each tween step writes it and then raises an event. The gauge and the particles follow
 * that force event, while the branches follow only the change of direction and the recession.
 */
#include "delivery/capsule/wind.h"

namespace Minigame1_3 {
namespace {

/// How far a recession may miss the force that is then held.
constexpr float RecessionScatter = 0.5f;

}  // namespace

void WindManager::Describe(Schema& schema) {
    schema.Field("defaultWindForce", &WindManager::defaultWindForce);
    schema.Field("maxWindForce", &WindManager::maxWindForce);
    schema.Field("transitionsWindForceTime", &WindManager::transitionsWindForceTime);
    schema.Field("transitionEase", &WindManager::transitionEase);
    schema.Field("timeChangeWindType", &WindManager::timeChangeWindType);
}

// The values are read as a phase starts, so a tween already running keeps its old target and
// length. holdSeconds needs at least two entries, the shortest hold first, because
// DefaultWindForce reads both with at().
void WindManager::SetParams(float defaultForce, float maxForce, float transitionSeconds,
                            std::vector<float> holdSeconds) {
    defaultWindForce = defaultForce;
    maxWindForce = maxForce;
    transitionsWindForceTime = transitionSeconds;
    timeChangeWindType = std::move(holdSeconds);
}

void WindManager::RandomWindType() {
    // The upper bound of the integer range is exclusive, so this yields 0 or 1. The sign passed
    // along must match the side: 1 for right, -1 for left.
    if (Random::Range(0, 2) == 1) {
        SetWindType(MoveDirection::Right, 1);
    } else {
        SetWindType(MoveDirection::Left, -1);
    }
}

void WindManager::SetWindType(MoveDirection type, int koof) {
    *windDirection = type;
    // Must be set before the transition starts, because TowardsGust multiplies the target by this
    // sign. With a peak of 3, a gust to the left heads for -3.
    windTypeKoof = koof;
    WindTypeTransition();
    EventsManager::ChangeWindDirection(type);
}

void WindManager::WindTypeTransition() {
    Blow(TowardsGust(maxWindForce), transitionsWindForceTime, transitionEase, &WindManager::ToDefaultWindForce);
}

void WindManager::ToDefaultWindForce() {
    // The scatter is added after the sign. A default force of 2 blowing left gives a target
    // between -2.5 and -1.5, and the hold that follows then settles on exactly -2.
    const float force = TowardsGust(defaultWindForce) + Random::Range(-RecessionScatter, RecessionScatter);
    // Raised as the force starts to fall from its peak, which is when the branches go back to
    // their idle animations.
    EventsManager::WindRecession();
    Blow(force, transitionsWindForceTime, transitionEase, &WindManager::DefaultWindForce);
}

// The hold is itself a tween, from the scattered force to the exact default one, over a random
// time. InOutBack overshoots near both ends, so the force sways a little instead of standing
// still.
void WindManager::DefaultWindForce() {
    const float seconds = Random::Range(timeChangeWindType.at(0), timeChangeWindType.at(1));
    waitTween = Blow(TowardsGust(defaultWindForce), seconds, Ease::InOutBack, &WindManager::RefreshWindForce);
}

void WindManager::RefreshWindForce() {
    // Fades in half the usual time, so a transition of 2 seconds gives a fade of 1. The next gust
    // then builds up from zero.
    Blow(0, transitionsWindForceTime / 2, transitionEase, &WindManager::RandomWindType);
}

// Starts from the current force, so one phase joins the next without a jump. Completion calls
// nextPhase, which is what keeps the cycle going.
Tween WindManager::Blow(float force, float seconds, Ease ease, void (WindManager::*nextPhase)()) {
    changeWindForceTween =
        Tween::Value(*windForce, force, seconds, {this, [](float value) { ChangeWindForce(*windForce, value); }});
    return changeWindForceTween.SetEase(ease).OnComplete({this, nextPhase});
}

void WindManager::ChangeWindForce(float& variable, float value) {
    // The value must be stored before the event goes out: the gauge ignores the event's argument
    // and reads the shared force instead.
    variable = value;
    EventsManager::ChangeWindForce(value);
}

void WindPanel::Describe(Schema& schema) {
    schema.Field("windDirectionImages", &WindPanel::windDirectionImages);
    schema.Field("windForceTimeImages", &WindPanel::windForceTimeImages);
}

void WindPanel::Subscribe() {
    EventsManager::OnChangeWindForce += {this, &WindPanel::ChangeWindForce};
    EventsManager::OnChangeWindDirection += {this, &WindPanel::ChangeWindDirection};
}

void WindPanel::Unsubscribe() {
    EventsManager::OnChangeWindForce -= {this, &WindPanel::ChangeWindForce};
    EventsManager::OnChangeWindDirection -= {this, &WindPanel::ChangeWindDirection};
}

void WindPanel::ZeroingImages(const std::vector<Ref<Image>>& images) {
    for (const auto& image : images) image->fillAmount = 0;
}

void WindPanel::ChangeWindDirection(MoveDirection newWindDirection) {
    // Both fills are cleared because WindForceVisualize writes only the current side; without this
    // the old side would keep its last level.
    ZeroingImages(windForceTimeImages);
    windDirection = newWindDirection;
    WindDirectionVisualize(windDirection);
}

void WindPanel::WindDirectionVisualize(MoveDirection windType) {
    for (std::size_t side = 0; side < windDirectionImages.size(); ++side) {
        // The images must be listed in the order that IndexOf gives the directions, since the
        // position in the list decides which arrow is lit.
        windDirectionImages[side]->SetActive(side == IndexOf(windType));
    }
}

void WindPanel::WindForceVisualize() {
    // The absolute value makes both sides fill alike: a force of -1.5 with a peak of 3 fills half.
    // The peak is the divisor and so must not be zero. The clamp keeps an overshooting ease within
    // the gauge.
    const float share = PercentCalculate(std::abs(*WindManager::windForce), (*WindManager::Instance)->MaxWindForce());
    windForceTimeImages.at(IndexOf(windDirection))->fillAmount = Clamp01(share);
}

void WeatherEffectsManager::Describe(Schema& schema) {
    schema.Field("convertForceParam", &WeatherEffectsManager::convertForceParam);
    schema.Field("wheatherParticles", &WeatherEffectsManager::wheatherParticles);
}

void WeatherEffectsManager::Subscribe() {
    EventsManager::OnChangeWindForce += {this, &WeatherEffectsManager::ChangeWindForce};
}

void WeatherEffectsManager::Unsubscribe() {
    EventsManager::OnChangeWindForce -= {this, &WeatherEffectsManager::ChangeWindForce};
}

void WeatherEffectsManager::ChangeForceDirection(float direction) {
    // Only the x part changes, so the other components of the emitter's force stay as they were
    // set. A factor of 2 turns a wind of -1.5 into -3.
    for (const auto& emitter : wheatherParticles) emitter->force.x = direction;
}

void Branch::Describe(Schema& schema) {
    schema.Field("skeletonAnimation", &Branch::skeletonAnimation);
    schema.Field("activeAnimations", &Branch::activeAnimations);
}

void Branch::Subscribe() {
    // Animations are played without looping, so this event is what starts the next random pick.
    skeletonAnimation->Completed += {this, &Branch::State_Complete};
}

void Branch::Unsubscribe() {
    if (skeletonAnimation) skeletonAnimation->Completed -= {this, &Branch::State_Complete};
}

void Branch::SetState(const AnimationNames& animationsList) {
    // Stored before playing, since State_Complete draws from this set later. An empty set is
    // stored too: the running animation then finishes and no new one follows.
    activeAnimations = animationsList;
    SetAnimation(activeAnimations, false);
}

void Branch::SetAnimation(const AnimationNames& animationsList, bool loop) {
    if (!animationsList.empty()) skeletonAnimation->Play(0, RandomAnimation(animationsList), loop);
}

void BranchesControl::Describe(Schema& schema) {
    schema.Field("branches", &BranchesControl::branches);
    schema.Field("idleAnimations", &BranchesControl::idleAnimations);
    schema.Field("rightWindDirectionAnimations", &BranchesControl::rightWindDirectionAnimations);
    schema.Field("leftWindDirectionAnimations", &BranchesControl::leftWindDirectionAnimations);
    schema.Field("windDirection", &BranchesControl::windDirection);
}

void BranchesControl::ChangeWindDirection(MoveDirection side) {
    if (side == MoveDirection::Right) SetBranchState(rightWindDirectionAnimations);
    if (side == MoveDirection::Left) SetBranchState(leftWindDirectionAnimations);
}

void BranchesControl::SetBranchState(const AnimationNames& animationsList) {
    // The branches share one set, but each picks from it on its own, so they need not move in
    // step.
    for (const auto& branch : branches) branch->SetState(animationsList);
}

void BranchesManager::Describe(Schema& schema) {
    schema.Field("leftBranches", &BranchesManager::leftBranches);
    schema.Field("rightBranches", &BranchesManager::rightBranches);
}

void BranchesManager::Subscribe() {
    // BranchesControl does not listen for itself; both trees get their wind events through this
    // component.
    EventsManager::OnChangeWindDirection += {this, &BranchesManager::ChangeWindDirection};
    EventsManager::OnWindRecession += {this, &BranchesManager::WindRecession};
}

void BranchesManager::Unsubscribe() {
    EventsManager::OnChangeWindDirection -= {this, &BranchesManager::ChangeWindDirection};
    EventsManager::OnWindRecession -= {this, &BranchesManager::WindRecession};
}

void BranchesManager::ChangeWindDirection(MoveDirection windDirection) {
    leftBranches->ChangeWindDirection(windDirection);
    rightBranches->ChangeWindDirection(windDirection);
}

void BranchesManager::WindRecession() {
    leftBranches->WindRecession();
    rightBranches->WindRecession();
}

}  // namespace Minigame1_3
