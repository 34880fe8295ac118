/*
 * Turns presses, drags and typing into clicks, switches, values and text. Control remembers
 * whether it is pressed and when that last changed, and works out its drawn scale from this on
 * demand. Toggle and Slider lead loud and silent changes through one shared method that also
 * updates their graphics, and raise their event only if the state really changed. InputField
 * instead asks for the selection and the keys in each update, then refreshes its label before it
 * reports the end of an edit.
 */
#include "engine/ui/controls.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"

namespace engine {
namespace {

constexpr Vec2 PressedScale{0.95f, 0.86f};
constexpr float PressSeconds = 0.06f;
/// Let go, a control springs back and wobbles this many times.
constexpr float SpringSeconds = 0.35f;
constexpr float SpringWobbles = 1.5f;

// Removes a whole UTF-8 character: the loop drops continuation bytes, then the lead byte goes. For
// the bytes C3 A9 the loop takes A9 and the last line C3. Empty text stays empty.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Control::Describe(Schema& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Field("reacts", &Control::reacts);
    schema.Field("targetGraphic", &Control::targetGraphic);
}

void Control::OnCreate() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
}

void Control::OnDisable() {
    // Otherwise a control that is disabled while held could come back still pressed and squashed.
    _pressed = false;
    _changedAt.reset();
}

bool Control::IsInteractable() const {
    // Starts at the control's own object, so an Opacity there counts as well; a disabled one is
    // passed over.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const auto opacity = object->Get<Opacity>();
        if (opacity && opacity->IsEnabled() && !opacity->interactable) return false;
    }
    return interactable;
}

Vec2 Control::Squash() const {
    if (!_changedAt) return {1, 1};
    const auto seconds = static_cast<float>(Time::RealNow() - *_changedAt);
    const float spring = Clamp01(seconds / SpringSeconds);
    // A press goes from 0 to full depth in 0.06 seconds. Let go, the depth starts at 1 and swings
    // below 0: a third of the way through the spring it is about -0.44, a height of 1.06. That is
    // why the blend below must not clamp.
    const float depth = _pressed ? Clamp01(seconds / PressSeconds)
                                 : (1 - spring) * (1 - spring) * std::cos(2 * Pi * SpringWobbles * spring);
    return LerpUnclamped(Vec2(1, 1), PressedScale, depth);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    _changedAt = Time::RealNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press that was refused never set the flag, so letting go of it starts no wobble.
    if (std::exchange(_pressed, false)) _changedAt = Time::RealNow();
}

void Button::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked anew, since the control may have been locked between press and click.
    if (IsInteractable()) onClick();
}

void ToggleGroup::Describe(Schema& schema) {
    schema.Field("allowNone", &ToggleGroup::allowNone);
}

void Toggle::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("on", &Toggle::_on);
    schema.Field("mark", &Toggle::mark);
    schema.Field("group", &Toggle::group);
    schema.Field("onChanged", &Toggle::onChanged);
    schema.Method("SetOn", &Toggle::SetOn);
}

void Toggle::OnEnable() {
    if (mark) mark->SetEnabled(_on);
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Change(on, false);
}

void Toggle::Change(bool on, bool notify) {
    // Comes before the early return, so the mark is put right even when the state stays the same.
    if (mark) mark->SetEnabled(on);
    if (std::exchange(_on, on) == on) return;
    if (on && group) {
        for (const auto& other : FindComponents<Toggle>(true)) {
            // Switching another off does not search the group again, as that is done only for
            // `on`. Its event comes before this toggle's own, and follows the same `notify`.
            if (other && other.Get() != this && other->group == group) other->Change(false, notify);
        }
    }
    if (notify) onChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group without `allowNone`, tapping the toggle that is on does nothing; SetOn(false)
    // from a script still works.
    if (IsInteractable() && (!_on || !group || group->allowNone)) SetOn(!_on);
}

void Slider::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("min", &Slider::min);
    schema.Field("max", &Slider::max);
    schema.Field("value", &Slider::_value);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("fill", &Slider::fill);
    schema.Field("knob", &Slider::knob);
    schema.Field("onChanged", &Slider::onChanged);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after rounding and clamping: with whole numbers, setting 3.2 on a value of 3 raises
    // nothing.
    if (_value != before) onChanged(_value);
}

void Slider::SetValueSilently(float value) {
    // Rounds first, then clamps, so an end that is not whole stays reachable: 2.6 with a max of
    // 2.5 becomes 3, then 2.5. Should max lie below min, min wins.
    _value = std::max(min, std::min(wholeNumbers ? std::round(value) : value, max));
    const float share = InverseLerp(min, max, _value);
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
        // With its anchors together it would otherwise take its picture's width.
        if (!fill->size) fill->size = Vec2(0, fill->OwnSize().y);
    }
    if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Marks the press first; the drag code then moves the value straight to the pressed point.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Measures along the knob's parent, the same rectangle that the knob is anchored in. A knob
    // must therefore have a parent.
    const auto track = (knob ? *knob->Owner().Parent() : Owner()).Get<Element>();
    if (!track || !IsInteractable()) return;
    const Rect rect = track->LocalRect();
    SetValue(Lerp(min, max, InverseLerp(rect.min.x, rect.max.x, track->ScreenToLocal(event.position).x)));
}

void InputField::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("text", &InputField::text);
    schema.Field("label", &InputField::label);
    schema.Field("placeholder", &InputField::placeholder);
    schema.Field("maxLength", &InputField::maxLength);
    schema.Field("digitsOnly", &InputField::digitsOnly);
    schema.Field("secret", &InputField::secret);
    schema.Field("onChanged", &InputField::onChanged);
    schema.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnCreate() {
    Control::OnCreate();
    if (!label) label = Owner().GetInChildren<Label>();
    Show();
}

void InputField::Update() {
    // Being locked counts as losing the selection, so it ends an edit too.
    const bool selected = Interface::Selected().Get() == &Owner() && IsInteractable();
    // Before the test for Return, so that what was typed in the same frame is part of the
    // submitted text.
    if (selected) TakeTyping();
    const bool submitted = selected && Input::KeyPressed(Key::Return);
    if (submitted) Interface::Select({});
    const bool ended = submitted || (_editing && !selected);
    // Set before the event is raised: the handler finds the caret gone, and the next frame does
    // not report the same end twice.
    _editing = selected && !submitted;
    Show();
    if (ended) onEndEdit(text);
}

void InputField::TakeTyping() {
    const std::string before = text;
    if (Input::KeyPressed(Key::Backspace)) DropLastCharacter(text);
    for (const char byte : Input::TypedText()) {
        // Testing single bytes is enough, as no byte of a longer UTF-8 character lies in the range
        // of the digits.
        if (!digitsOnly || (byte >= '0' && byte <= '9')) text += byte;
    }
    while (maxLength > 0 && std::ssize(DecodeUtf8(text)) > maxLength) DropLastCharacter(text);
    // A character that was typed beyond the limit and cut off again leaves the text equal, and
    // raises nothing.
    if (text != before) onChanged(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !_editing);
    if (!label) return;
    // Keeps typed tags visible as plain characters.
    label->richText = false;
    // Counts decoded characters, so a letter of two bytes shows one asterisk.
    label->text = (secret ? std::string(DecodeUtf8(text).size(), '*') : text) + (_editing ? "|" : "");
}

}  // namespace engine
