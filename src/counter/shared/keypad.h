// Keys that blink when the child should press them, and what the games with a keypad have in common.
#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "engine/script.h"

/// One key, beside its collider and sprite. A press on it ends its blinking.
class TerminalButton final : public Component, public PressListener {
public:
    static void Describe(Schema& schema);

    /// Added to the scale at the height of a blink.
    float scaleOn = 0.35f;
    int curNumber = 0;
    Tween tween;
    Vec2 defScale;

    void EnableBlinking();
    void DisableBlinking();
    bool IsBlinking() const { return _blinking; }

private:
    void OnCreate() override { defScale = Owner().LocalScale().XY(); }
    void OnPress() override { DisableBlinking(); }

    bool _blinking = false;
};

/// Base of a game that tells every enabled keypad which digit is next.
struct DigitAnnouncer {
    using DelDigitActive = Callback<int>;

    static inline StaticEvent<int> OnDigitActive;
};

/// Makes the keys of one digit blink.
class TerminalButtonHelper final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<TerminalButton>> list_TerminalButtons;

    void SetDigit(int num);
    void ResetAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PackageGiveaway2_OnDigitActive(int num) { SetDigit(num); }
};

namespace Keypad {

/// The digit of an object named "Button_0" to "Button_9".
std::optional<int> DigitOfKey(std::string_view name);
std::vector<Ref<AudioClip>> LoadDialSounds();
void PlayOneOf(const std::vector<Ref<AudioClip>>& dialSounds);
/// Greys a key for half a second, and leaves it white. Without a sprite it only warns.
Routine ChangeButtonColor(Ref<Sprite> button);

}  // namespace Keypad
