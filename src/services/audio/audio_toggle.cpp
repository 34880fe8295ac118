/*
 * Connects the switches of a settings panel to the mute state of sounds and to vibration, and
 * gives button clicks their sound and buzz. A switch takes on the current state when it is enabled
 * and writes back later changes, with `_active` keeping the first step from triggering the second.
 */
#include "services/audio/audio_toggle.h"

#include "engine/animation/animator.h"
#include "services/audio/audio_controller.h"
#include "services/audio/vibration.h"
#include "services/platform/settings.h"
#include "services/ui/screen_layout.h"

namespace KUZ {
namespace {

using Toggles = AudioToggle::Toggles;

constexpr int ClickVibrationMilliseconds = 20;

AudioStreamContainer& GroupOf(Toggles type) {
    if (type == Toggles::Music) return AudioController::GetGroup(StreamGroup::MUSIC);
    // Every type other than Music and Voice ends up at FX, so callers must deal with Sounds and
    // Vibro first.
    return AudioController::GetGroup(type == Toggles::Voice ? StreamGroup::VOICE : StreamGroup::FX);
}

}  // namespace

void ToggleButton::OnCreate() {
    toggle = Get<Toggle>();
    rectTransform = Get<Element>();
    toggle->onChanged += {this, &ToggleButton::OnValueChanged};
    if (const auto animator = Get<Animator>()) animator->realTime = true;
    if (center_pivot) RectUtils::CenterPivot(rectTransform);
}

void AudioToggle::Describe(Schema& schema) {
    ToggleButton::Describe(schema);
    schema.Field("ToggleType", &AudioToggle::ToggleType);
}

void AudioToggle::OnCreate() {
    const bool cannotVibrate = ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Device::Platform());
    if (ToggleType == Toggles::MusicDeprecated || cannotVibrate) {
        // The base OnCreate is skipped, so `toggle` stays null and no listener is added; SetValues
        // checks for this.
        Owner().SetActive(false);
    } else {
        ToggleButton::OnCreate();
    }
}

bool AudioToggle::IsSwitchedOff() const {
    if (ToggleType == Toggles::MusicDeprecated) return false;
    if (ToggleType == Toggles::Sounds) return AudioController::IsMuted();
    return ToggleType == Toggles::Vibro ? !Vibration::IsEnabled() : GroupOf(ToggleType).IsMuted();
}

void AudioToggle::SetValues() {
    if (!toggle) return;
    // Showing the state can raise the toggle's change event, which OnValueChanged must ignore, or
    // the state just read would be written back as a new choice.
    _active = false;
    SetToggle(IsSwitchedOff());
    _active = true;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!_active) return;
    if (ToggleType == Toggles::Sounds) {
        AudioController::Mute(param, true);
    } else if (ToggleType == Toggles::Vibro) {
        Vibration::SetEnabled(!param, true);
    } else {
        GroupOf(ToggleType).Mute(param);
    }
}

void ButtonClickSound::Play() {
    AudioController::Play(KUZSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(ClickVibrationMilliseconds);
}

}  // namespace KUZ
