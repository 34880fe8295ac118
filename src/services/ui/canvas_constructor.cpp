/*
 * Builds interface elements in code as scene objects with components. AddObject is the base step,
 * which makes a child with an Element; the other builders add a plate, a caption or a layout group
 * and return a handle to the component the caller will work with. Plates and groups keep the
 * default anchors, so a layout group or the caller places them, while texts are given theirs. A
 * toggle also carries a ChangeToggle, which redraws it when its state changes.
 */
#include "services/ui/canvas_constructor.h"

namespace KUZ {
namespace {

// Anchors at opposite corners of the parent: with a size of zero the element covers the parent
// exactly and resizes with it.
constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr float GroupSpacing = 7;
constexpr float GroupPadding = 3;
constexpr float LargestText = 40;

constexpr Color ButtonColor = Color::White().WithAlpha(175.0f / 255);
constexpr Color Grey{0.8f, 0.8f, 0.8f, 1};
constexpr Color OnColor = Color::Hex(0x96DCA0);
constexpr Color OffColor = Color::Hex(0xD7A0A0);

Ref<Element> AddGroup(std::string name, Ref<SceneObject> parent, Flow flow) {
    const auto element = CanvasConstructor::AddObject(std::move(name), parent);
    const auto group = element->Owner().Add<LayoutGroup>();
    group->flow = flow;
    group->spacing = GroupSpacing;
    group->padding = GroupPadding;
    group->stretch = true;
    return element;
}

Ref<SceneObject> AddPlate(std::string name, Ref<SceneObject> parent, Color color) {
    const Ref<SceneObject> plate = CanvasConstructor::AddObject(std::move(name), parent);
    plate->Add<Image>()->color = color;
    return plate;
}

Ref<Label> AddCaption(Ref<SceneObject> parent, std::string text) {
    const auto caption = CanvasConstructor::AddText(parent, Whole.min, Whole.max);
    caption->text = std::move(text);
    return caption;
}

}  // namespace

// The flag covers half of the toggle: x from 0 to 0.5 when on, from 0.5 to 1 when off. Listeners
// are told last, so they see the new look already in place.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    Element& flag = background->GetElement();
    flag.anchorMin = {isOn ? 0 : 0.5f, 0};
    flag.anchorMax = {isOn ? 0.5f : 1, 1};
    background->color = isOn ? OnColor : OffColor;
    OnChangeEvent(*this, isOn);
}

// baseTran is read from baseObject, which works because the class declares baseObject first;
// members are initialised in the order of their declaration.
CanvasConstructor::CanvasConstructor(std::string nameObj, Ref<SceneObject> canvasRect)
    : baseObject(AddObject(std::move(nameObj), canvasRect, Whole)), baseTran(baseObject->Get<Element>()) {}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string nameObj, CanvasSpace space) {
    const auto canvas = CreateObject(std::move(nameObj))->Add<Canvas>();
    canvas->space = space;
    canvas->scaling = CanvasScaling::Expand;
    canvas->Fit();
    return canvas;
}

Ref<Element> CanvasConstructor::AddObject(std::string name, Ref<SceneObject> parent) {
    return CreateObject(std::move(name), parent)->Add<Element>();
}

// The position counts from the anchors, so it is set after them.
Ref<Element> CanvasConstructor::AddObject(std::string name, Ref<SceneObject> parent, const Rect& anchors, Vec2 position,
                                          Vec2 size, Vec2 pivot) {
    const auto element = AddObject(std::move(name), parent);
    element->pivot = pivot;
    element->anchorMin = anchors.min;
    element->anchorMax = anchors.max;
    element->size = size;
    element->SetAnchoredPosition(position);
    return element;
}

Ref<Element> CanvasConstructor::AddHorizontal(Ref<SceneObject> parent) {
    return AddGroup("Horizontal", parent, Flow::Row);
}

Ref<Element> CanvasConstructor::AddVertical(Ref<SceneObject> parent) {
    return AddGroup("Vertical", parent, Flow::Column);
}

// The width comes from the anchors alone, and height is added to whatever they span. Anchors {0,
// 1} and {1, 1} with a height of 30 give a strip 30 high over the parent's full width; Whole with
// the default 0 fills the parent.
Ref<Label> CanvasConstructor::AddText(Ref<SceneObject> parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    return AddText(parent, Rect{anchorMin, anchorMax}, {}, {0, height});
}

Ref<Label> CanvasConstructor::AddText(Ref<SceneObject> parent, const Rect& anchors, Vec2 position, Vec2 size,
                                      Vec2 pivot) {
    const auto label = AddObject("Text", parent, anchors, position, size, pivot)->Owner().Add<Label>();
    label->font = defaultFont;
    label->fontSize = LargestText;
    label->bestFit = true;
    label->color = Color::Black();
    return label;
}

Ref<Button> CanvasConstructor::AddButton(Ref<SceneObject> parent, std::string label, Callback<> onClick) {
    const auto button = AddPlate("Button", parent, ButtonColor)->Add<Button>();
    AddCaption(button, std::move(label));
    button->onClick += std::move(onClick);
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Ref<SceneObject> parent, std::string label, bool isOn,
                                         Callback<ChangeToggle&, bool> onChange) {
    const auto toggle = AddPlate("Toggle", parent, Grey)->Add<Toggle>();
    const auto flag = AddObject("Flag", toggle, Whole)->Owner().Add<Image>();
    toggle->reacts = false;
    toggle->targetGraphic = flag;
    // The state is set before anything listens, so this raises neither the look's handler nor the
    // caller's.
    toggle->SetOn(isOn);

    const auto look = toggle->Owner().Add<ChangeToggle>(flag, AddCaption(toggle, std::move(label)), toggle);
    toggle->onChanged += {look, &ChangeToggle::OnChange};
    // Draws the first state by hand, since the look has not heard of it. The caller's listener is
    // added only afterwards, or this call would reach it as if it were a change.
    look->OnChange(isOn);
    look->OnChangeEvent += std::move(onChange);
    return toggle;
}

Ref<ScrollView> CanvasConstructor::AddRectView(Ref<SceneObject> parent, float contentHeight) {
    constexpr Vec2 TopMiddle{0.5f, 1};
    const auto object = AddPlate("RectView", parent, Grey.WithAlpha(0.3f));
    object->Get<Element>()->pivot = TopMiddle;
    object->Add<Clip>();
    const auto view = object->Add<ScrollView>();
    // Both anchors lie on the view's top edge and the pivot is the content's own top, so the
    // content hangs down from there. With a contentHeight of 600 in a view 200 high, 400 reach
    // below the view and are seen by scrolling.
    view->content = AddObject("Content", object, {{0, 1}, {1, 1}}, {}, {0, contentHeight}, TopMiddle);
    return view;
}

Ref<InputField> CanvasConstructor::AddInputField(Ref<SceneObject> parent) {
    const auto field = AddPlate("InputField", parent, Color::White())->Add<InputField>();
    field->reacts = false;
    field->label = AddCaption(field, {});
    // Typed markup is then shown as plain characters and does not style the text.
    field->label->richText = false;
    return field;
}

}  // namespace KUZ
