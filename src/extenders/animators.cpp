/*
 * Coroutines that play animator states and wait until they are reached or left. The timed and
 * conditional holds all end up in Hold, which keeps a state playing under a time limit, a
 * condition or both and then returns to the earlier state. PlayFullAnimation builds on
 * PlayAnimation, and both recognise the state by name through IsPlayingAnimation.
 */
#include "extenders/animators.h"

namespace Torvane::Extenders {
namespace {

/// With a time limit the state and the speed are set again in every frame; without, only against a transition.
Routine Hold(Ref<Animator> animator, std::string state, std::optional<float> seconds, Condition isOver, float speed,
             int layer) {
    // Must be read before Play, which replaces the state that is to be put back.
    const AnimatorState before = animator->CurrentState();
    animator->Play(state, layer);
    animator->speed = speed;
    float elapsed = 0;
    // Checked before the first wait, so a condition that already holds, or a time of 0, ends the
    // hold without a frame going by. Without a limit only the condition can end it.
    while (elapsed < seconds.value_or(INFINITY) && !isOver()) {
        if (seconds) animator->speed = speed;
        if (seconds || animator->IsInTransition(layer)) animator->Play(state, layer);
        co_await NextFrame();
        // Whole frames are counted: 0.1 seconds at 0.04 a frame ends after the third, at 0.12.
        elapsed += Time::Delta();
    }
    animator->Play(before.id, 0, before.normalizedTime);
}

}  // namespace

inline namespace AnimatorExtender {

bool IsPlayingAnimation(Ref<Animator> animator, std::string_view state) {
    return animator && animator->CurrentState().IsName(state);
}

void PlayAnimationFromRandomTime(Ref<Animator> animator, std::string_view state, int layer) {
    animator->Play(state, layer, Random::Value());
}

Routine WaitWhileInTransition(Ref<Animator> animator, int layer) {
    // Without this first wait, a transition that has yet to begin would pass for one that is over.
    // An animator that goes away ends either wait.
    if (animator) co_await Until([=] { return !animator || animator->IsInTransition(layer); });
    if (animator) co_await While([=] { return animator && animator->IsInTransition(layer); });
}

Routine WaitUntilAnimationPlaying(Ref<Animator> animator, std::string state) {
    co_await Until([=] { return IsPlayingAnimation(animator, state); });
}

Routine PlayAnimation(Ref<Animator> animator, std::string state, float speed, int layer) {
    animator->Play(state, layer);
    animator->speed = speed;
    co_await EndOfFrame();
    co_await WaitUntilAnimationPlaying(animator, state);
}

Routine PlayFullAnimation(Ref<Animator> animator, std::string state, bool abortOnStartTransition, float speed,
                          int layer) {
    co_await PlayAnimation(animator, state, speed, layer);
    co_await EndOfFrame();
    // Ends once layer 0 shows another state or, if asked, as soon as a transition begins on the
    // given layer.
    co_await While([=] {
        return IsPlayingAnimation(animator, state) && !(abortOnStartTransition && animator->IsInTransition(layer));
    });
    animator->speed = 1;
}

Routine PlayAnimationForTime(Ref<Animator> animator, std::string state, float seconds, float speed, int layer) {
    return Hold(animator, std::move(state), seconds, [] { return false; }, speed, layer);
}

Routine PlayAnimationForTimeOrUntilCondition(Ref<Animator> animator, std::string state, float seconds,
                                             Condition condition, float speed, int layer) {
    return Hold(animator, std::move(state), seconds, std::move(condition), speed, layer);
}

Routine PlayAnimationWhile(Ref<Animator> animator, std::string state, Condition condition, float speed, int layer) {
    // Holding while something is true is holding until it is not, so the condition is just
    // negated.
    return PlayAnimationUntil(animator, std::move(state), std::not_fn(std::move(condition)), speed, layer);
}

Routine PlayAnimationUntil(Ref<Animator> animator, std::string state, Condition condition, float speed, int layer) {
    return Hold(animator, std::move(state), std::nullopt, std::move(condition), speed, layer);
}

}  // namespace AnimatorExtender
}  // namespace Torvane::Extenders
