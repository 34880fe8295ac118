/*
 * Connects scene events to animators, sound and interface objects, mostly by passing a call
 * straight on. The Describe functions register the fields and methods by name, and the work starts
 * in a creation or start callback, a drag, or a call to a registered method. Apart from the
 * tweens, the components share no state here.
 */
#include "framework/scene/relays.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "extenders/animators.h"
#include "framework/characters/voice.h"

void StarExplosion::Describe(Schema& schema) {
    schema.Field("anim", &StarExplosion::anim);
}

void StarExplosion::OnCreate() {
    constexpr float LongestDelay = 20;
    if (!anim) anim = Get<Animator>();
    // The animator is off from creation, so nothing plays before the delayed call turns it on.
    anim->SetEnabled(false);
    const auto twinkle = [this] {
        // The object may have become inactive during the delay, and then the animator stays off.
        if (Owner().IsActive()) anim->SetEnabled(true);
    };
    Tween::DelayedCall(Random::Range(0.0f, LongestDelay), {this, twinkle});
}

void StarExplosion::OnDestroy() {
    Tween::KillAll();
}

void StartAnimationRanomTime::Describe(Schema& schema) {
    schema.Field("AnimName", &StartAnimationRanomTime::AnimName);
}

void StartAnimationRanomTime::OnStart() {
    Torvane::Extenders::PlayAnimationFromRandomTime(Get<Animator>(), AnimName, 0);
}

void LangPanel::Describe(Schema& schema) {
    schema.Method("ShowPanel", &LangPanel::ShowPanel);
}

void LangPanel::ShowPanel() {
    Get<Animator>()->Play(show ? "LangPanelOut" : "LangPanelIn");
    // `show` begins as false, so the first call plays LangPanelIn and the second LangPanelOut.
    show = !show;
}

void ActiveSetter::Describe(Schema& schema) {
    schema.Field("target", &ActiveSetter::target);
    schema.Field("ActivityValue", &ActiveSetter::ActivityValue);
    schema.Method("SetActvity", &ActiveSetter::SetActvity);
}

void AnimationPlayer::Describe(Schema& schema) {
    schema.Field("animator", &AnimationPlayer::animator);
    schema.Method("PlayAnimation", &AnimationPlayer::PlayAnimation);
}

void AnimationPlayer::PlayAnimation(const std::string& name) {
    (animator ? animator : Get<Animator>())->Play(name);
}

void PlaySoundAnim::Describe(Schema& schema) {
    schema.Method("PlaySound", &PlaySoundAnim::PlaySound);
}

void PlaySoundAnim::PlaySound(const std::string& name) {
    Torvane::SoundEffectsPlayer::Play(name);
}

void MainMenuController::OnStart() {
    AudioController::PlayMusic("MenuMusic", 0.5f, true);
    Log::Info("MenuController Start");
}

void SmoothScroll::Describe(Schema& schema) {
    schema.Field("green", &SmoothScroll::green);
}

void SmoothScroll::OnDragBegin(const PointerEvent& event) {
    const Vec2 delta = event.delta;
    // Only the larger component is used: a delta of (3, -5) logs "Down" and moves by (0, -5). A
    // tie such as (4, 4) counts as vertical.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        Log::Info("{}", delta.x > 0 ? "Right" : "Left");
        green->MoveBy({delta.x, 0});
    } else {
        Log::Info("{}", delta.y > 0 ? "Up" : "Down");
        green->MoveBy({0, delta.y});
    }
}
