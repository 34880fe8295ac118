/*
 * Makes keypad keys blink, and gives keypad games their shared helpers for key names, dial sounds
 * and press feedback. A digit announced through the static event reaches the enabled
 * TerminalButtonHelper, which stops its keys and then starts those that carry the digit. A key
 * blinks through one endless tween, whose handle it must keep in order to stop it.
 */
#include "counter/shared/keypad.h"

#include "extenders/rand.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr float BlinkSeconds = 0.5f;
constexpr float FlashSeconds = 0.5f;
constexpr Color PressedGrey = Color::Hex(0xC3C3C3);

}  // namespace

void TerminalButton::Describe(Schema& schema) {
    schema.Field("scaleOn", &TerminalButton::scaleOn);
    schema.Field("curNumber", &TerminalButton::curNumber);
}

void TerminalButton::EnableBlinking() {
    // A blink whose handle was overwritten could never be stopped.
    if (_blinking) DisableBlinking();
    _blinking = true;
    // A key of scale 1 with scaleOn 0.35 grows to 1.35 in half a second and shrinks back in the
    // next, until the tween is killed.
    tween = Tween::ScaleTo(Owner(), defScale.x + scaleOn, BlinkSeconds)
                .SetEase(Ease::InOutCubic)
                .SetLoops(Tween::Endless, LoopType::Yoyo);
    Owner().SetSiblingIndex(-1);
}

void TerminalButton::DisableBlinking() {
    _blinking = false;
    tween.Kill();
    // Killing the tween leaves the key at whatever size it had reached, so a tween of no length
    // puts the resting scale back.
    tween = Tween::ScaleTo(Owner(), Vec3(defScale), 0);
}

void TerminalButtonHelper::Describe(Schema& schema) {
    schema.Field("list_TerminalButtons", &TerminalButtonHelper::list_TerminalButtons);
}

void TerminalButtonHelper::OnEnable() {
    DigitAnnouncer::OnDigitActive += {this, &TerminalButtonHelper::PackageGiveaway2_OnDigitActive};
}

void TerminalButtonHelper::OnDisable() {
    // The event is static and outlives this component, so the handler has to be taken off again.
    DigitAnnouncer::OnDigitActive -= {this, &TerminalButtonHelper::PackageGiveaway2_OnDigitActive};
}

void TerminalButtonHelper::SetDigit(int num) {
    // Resetting first leaves only the new digit blinking. A number that no key carries leaves them
    // all still.
    ResetAll();
    for (const auto& key : list_TerminalButtons) {
        if (key->curNumber == num) key->EnableBlinking();
    }
}

void TerminalButtonHelper::ResetAll() {
    for (const auto& key : list_TerminalButtons) key->DisableBlinking();
}

std::optional<int> Keypad::DigitOfKey(std::string_view name) {
    constexpr std::string_view Prefix = "Button_";
    // The prefix has 7 characters, so only names of 8 pass: "Button_7" gives 7, while "Button_12"
    // gives nothing.
    if (name.size() != Prefix.size() + 1 || !name.starts_with(Prefix)) return std::nullopt;
    if (name.back() < '0' || name.back() > '9') return std::nullopt;
    return name.back() - '0';
}

std::vector<Ref<AudioClip>> Keypad::LoadDialSounds() {
    return AudioClip::LoadAll("Sounds/NonLanguage/dial");
}

void Keypad::PlayOneOf(const std::vector<Ref<AudioClip>>& dialSounds) {
    AudioController::PlaySound(Torvane::Rand::GetRandomItem(dialSounds));
}

Routine Keypad::ChangeButtonColor(Ref<Sprite> button) {
    if (!button) {
        Log::Warning("The object doesn't have SpriteRenderer");
        co_return;
    }
    button->color = PressedGrey;
    co_await Seconds(FlashSeconds);
    // The sprite may have been destroyed during the wait, so it is tested again.
    if (button) button->color = Color::White();
}
