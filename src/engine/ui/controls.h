// Buttons, toggles, sliders and input fields. Each is hit through the graphics on and below its object.
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Base of what can be operated. Its look is only drawn: the object's scale and colours stay the scripts' own.
class Control : public Component, public PointerPressListener {
public:
    static void Describe(Schema& schema);

    bool interactable = true;
    /// Whether it squashes while pressed and pales while not interactable.
    bool reacts = true;
    /// The graphic that stands for the control; by default that of its own object.
    Ref<Graphic> targetGraphic;

    /// `interactable`, and no `Opacity` above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    /// The scale that it is drawn at, about its middle.
    virtual Vec2 Squash() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
    std::optional<double> _changedAt;
};

class Button final : public Control, public ClickListener {
public:
    static void Describe(Schema& schema);

    SceneEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle;

/// Of the toggles that name a group, one at most is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Schema& schema);

    /// Whether a tap may switch off the one that is on.
    bool allowNone = false;
};

class Toggle final : public Control, public ClickListener {
public:
    static void Describe(Schema& schema);

    /// Enabled while the toggle is on.
    Ref<Graphic> mark;
    Ref<ToggleGroup> group;
    SceneEvent<bool> onChanged;

    bool IsOn() const { return _on; }
    /// Raises `onChanged` when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void Change(bool on, bool notify);

    bool _on = false;
};

/// Runs from left to right over its element.
class Slider final : public Control, public DragListener {
public:
    static void Describe(Schema& schema);

    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Stretched from its parent's left edge to the value.
    Ref<Element> fill;
    /// Anchored at the value, along its parent.
    Ref<Element> knob;
    SceneEvent<float> onChanged;

    float Value() const { return _value; }
    /// Clamps, and raises `onChanged` when that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    Vec2 Squash() const override { return {1, 1}; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueSilently(_value); }

    float _value = 0;
};

/// One line of text, typed at its end while the field is selected.
class InputField final : public Control {
public:
    static void Describe(Schema& schema);

    std::string text;
    /// Shows the text; by default the first label below.
    Ref<Label> label;
    /// Enabled while there is no text.
    Ref<Graphic> placeholder;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    bool digitsOnly = false;
    /// Shows asterisks.
    bool secret = false;
    /// Raised by typing.
    SceneEvent<std::string> onChanged;
    /// Raised on Return, and when the field loses the keyboard.
    SceneEvent<std::string> onEndEdit;

    bool IsEditing() const { return _editing; }
    Vec2 Squash() const override { return {1, 1}; }

private:
    void OnCreate() override;
    void Update() override;
    void TakeTyping();
    void Show();

    bool _editing = false;
};

}  // namespace engine
