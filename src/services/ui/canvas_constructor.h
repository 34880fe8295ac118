#pragma once

#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/controls.h"

namespace KUZ {

/// Builds in code the plain interface that no scene holds: the service canvas and the developer's panel.
/// Any component's handle serves as a parent.
class CanvasConstructor {
public:
    /// The look of a toggle: a flag that is green and on the left when on, red and on the right when off.
    class ChangeToggle : public Component {
    public:
        ChangeToggle(Ref<Image> background, Ref<Label> label, Ref<Toggle> toggle)
            : background(background), label(label), toggle(toggle) {}

        void OnChange(bool isOn);

        Ref<Image> background;
        Ref<Label> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;
    };

    static constexpr Font defaultFont = Font::Regular;

    /// Makes a root that fills `canvasRect`.
    CanvasConstructor(std::string nameObj, Ref<SceneObject> canvasRect);

    /// With no parent. Its object has an `Element`.
    static Ref<Canvas> CreateCanvas(std::string nameObj, CanvasSpace space = CanvasSpace::Overlay);

    static Ref<Element> AddObject(std::string name, Ref<SceneObject> parent);
    /// `position` and `size` count from the anchors.
    static Ref<Element> AddObject(std::string name, Ref<SceneObject> parent, const Rect& anchors, Vec2 position = {},
                                  Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});
    /// Their children share them equally.
    static Ref<Element> AddHorizontal(Ref<SceneObject> parent);
    static Ref<Element> AddVertical(Ref<SceneObject> parent);

    static Ref<Label> AddText(Ref<SceneObject> parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
    static Ref<Label> AddText(Ref<SceneObject> parent, const Rect& anchors, Vec2 position, Vec2 size,
                              Vec2 pivot = {0.5f, 0.5f});
    static Ref<Button> AddButton(Ref<SceneObject> parent, std::string label, Callback<> onClick);
    /// `onChange` hears changes, not the first state.
    static Ref<Toggle> AddToggle(Ref<SceneObject> parent, std::string label, bool isOn,
                                 Callback<ChangeToggle&, bool> onChange);
    /// A view that scrolls up and down. Rows go into its `content`.
    static Ref<ScrollView> AddRectView(Ref<SceneObject> parent, float contentHeight);
    static Ref<InputField> AddInputField(Ref<SceneObject> parent);

    Ref<SceneObject> baseObject;
    Ref<Element> baseTran;
};

}  // namespace KUZ
