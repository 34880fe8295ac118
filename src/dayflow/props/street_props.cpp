/*
 * Runs four independent props, each with its own small state. The timer and the traffic light move
 * on by elapsed time, while the cat and the spider wait for an object tagged "Player" to enter
 * their volume and then switch that volume off. Visibility matters to both animals: leaving the
 * view makes the cat ready again, and stops the spider's animator until it is seen.
 */
#include "dayflow/props/street_props.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/render/visibility.h"
#include "engine/ui/graphic.h"
#include "extenders/extenders.h"
#include "services/audio/audio_controller.h"

namespace Torvane::ScenesManagment {
namespace {

constexpr Vec3 SpiderHidingPlace{-15, 0, 0};
constexpr float SpiderHaste = 0.2f;

}  // namespace

void TimerUi::Describe(Schema& schema) {
    schema.Field("TickTime", &TimerUi::TickTime);
    schema.Method("StartTimer", &TimerUi::StartTimer);
    schema.Method("StopTimer", &TimerUi::StopTimer);
    schema.Method("RestartTimer", &TimerUi::RestartTimer);
}

void TimerUi::RestartTimer() {
    // Without the stop, the old Turn would go on beside the new one and the arrow would move twice
    // as fast.
    StopTimer();
    StartTimer();
}

Routine TimerUi::Turn() {
    const auto fill = FindChild(Owner(), "bgred")->Get<Image>();
    const auto arrow = FindChild(Owner(), "arrow");
    // Degrees for each second. A TickTime of 60 gives 6 degrees and 60 steps, each adding a
    // sixtieth to the fill. It must be above zero, as a negative step would never reach 360.
    const float step = 360 / TickTime;
    for (float turned = 0; turned < 360; turned += step) {
        co_await Seconds(1);
        arrow->Rotate({0, 0, -step});
        fill->fillAmount = Clamp01(fill->fillAmount + 1 / TickTime);
    }
    OnTick();
    const Vec3 size = Owner().LocalScale();
    co_await PulseSize(Owner(), {{size * 1.2f, 0.2f}, {size, 0.2f}, {size * 0.8f, 0.2f}, {size, 0.2f}});
}

void FanElementCat::OnStart() {
    anim = Get<Animator>();
    Owner().GetOrAdd<VisibilityWatcher>()->BecameInvisible += {this, &FanElementCat::CalmDown};
}

void FanElementCat::OnVolumeEnter(BoxVolume& other) {
    if (other.Owner().tag == "Player") Start(Startle());
}

Routine FanElementCat::Startle() {
    AudioController::PlaySound("Cat");
    // With the volume off, the cat cannot be startled again until CalmDown turns it back on.
    Get<BoxVolume>()->SetEnabled(false);
    anim->SetBool("isScared", true);
    co_await Seconds(0.5f);
    anim->SetBool("isScared", false);
}

void FanElementCat::CalmDown() {
    // Cleared here too, as the cat can go out of sight before the half second in Startle is over.
    anim->SetBool("isScared", false);
    Get<BoxVolume>()->SetEnabled(true);
}

void Spider::OnCreate() {
    // The object's name is the key, so spiders that share a name also share the memory of having
    // run off.
    if (Prefs().GetInt(Owner().name) == 1) Owner().Destroy();
    anim = Get<Animator>();
    const auto watcher = Owner().GetOrAdd<VisibilityWatcher>();
    watcher->BecameVisible += {this, [this] { anim->SetEnabled(true); }};
    watcher->BecameInvisible += {this, [this] { anim->SetEnabled(false); }};
}

void Spider::OnVolumeEnter(BoxVolume& other) {
    if (other.Owner().tag != "Player") return;
    Prefs().SetInt(Owner().name, 1);
    isActive = true;
    anim->SetBool("isJump", true);
    Start(AnimRunSet());
    Get<BoxVolume>()->SetEnabled(false);
}

Routine Spider::AnimRunSet() {
    co_await Seconds(0.2f);
    anim->SetBool("isJump", false);
    anim->SetBool("isRun", true);
    co_await Seconds(0.5f);
    // From here on Update moves the spider, 0.7 seconds after the touch. The sound follows 0.65
    // seconds later, with the spider already on its way.
    isHide = true;
    co_await Seconds(0.65f);
    AudioController::PlaySound("Spider");
}

void Spider::Update() {
    if (isHide) SpiderHide();
}

void Spider::SpiderHide() {
    isActive = false;
    // Covers a share of the remaining way, so the spider slows down as it gets nearer. With a
    // frame of 0.05 seconds the share is 0.01: from 20 units away it moves 0.2.
    Owner().SetPosition(Lerp(Owner().Position(), SpiderHidingPlace, SpiderHaste * Time::Delta()));
}

void TrafficLight::Describe(Schema& schema) {
    schema.Field("green", &TrafficLight::green);
    schema.Field("red", &TrafficLight::red);
    schema.Field("coll", &TrafficLight::coll);
}

void TrafficLight::OnStart() {
    sourceAudio = Get<AudioSource>();
    anim = Get<Animator>();
    timeRed = Random::Range(5, 8);
    timeGreen = Random::Range(3, 5);
}

void TrafficLight::Update() {
    sourceAudio->mute = AudioController::GetGroup(StreamGroup::FX).IsMuted();
    // The red counter stays above its limit all through green, which keeps this false until both
    // counters are reset together. Both start at zero, so the light begins with red.
    const bool isRed = timeCounterRed <= static_cast<float>(timeRed);
    red->SetActive(isRed);
    green->SetActive(!isRed);
    anim->SetBool("isRed", isRed);
    coll->SetEnabled(isRed);
    if (isRed) {
        timeCounterRed += Time::Delta();
        return;
    }
    if (std::exchange(isSound, false)) sourceAudio->Play();
    if (timeCounterGreen > static_cast<float>(timeGreen)) {
        sourceAudio->Play();
        timeCounterRed = timeCounterGreen = 0;
    } else {
        timeCounterGreen += Time::Delta();
    }
}

}  // namespace Torvane::ScenesManagment
