// The switches of a settings panel, and the click of a button.
#pragma once

#include "engine/script.h"
#include "engine/ui/controls.h"

namespace KUZ {

/// Base of the components that act on the toggle of their object.
class ToggleButton : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("center_pivot", &ToggleButton::center_pivot); }

    void SetToggle(bool param) { toggle->SetOn(param); }

    bool center_pivot = true;

protected:
    void OnCreate() override;
    virtual void OnValueChanged(bool val) = 0;

    Ref<Toggle> toggle;
    Ref<Element> rectTransform;
};

/// A toggle that is on means muted, or no vibration. Only `Sounds` and `Vibro` are remembered over a restart.
class AudioToggle final : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    static void Describe(Schema& schema);

    Toggles ToggleType = Toggles::MusicDeprecated;

private:
    void OnCreate() override;
    void OnEnable() override { SetValues(); }
    void OnValueChanged(bool param) override;
    void SetValues();
    bool IsSwitchedOff() const;

    /// False while the toggle is being set to the current state.
    bool _active = false;
};

class ButtonClickSound final : public Component, public ClickListener {
public:
    /// The settings' click sound, heard even while the game is paused, and a short vibration.
    static void Play();

    void OnPointerClick(const PointerEvent& /*event*/) override { Play(); }
};

}  // namespace KUZ
