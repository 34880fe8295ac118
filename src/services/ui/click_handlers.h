// Components that answer a tap on their interface object.
#pragma once

#include "engine/script.h"
#include "engine/ui/controls.h"

namespace KUZ {

/// Ignores taps while a control on the same object is not interactable.
class PointerClickBase : public Component, public ClickListener {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (!selectable || selectable->interactable) Click(event);
    }

protected:
    void OnCreate() override { selectable = Get<Control>(); }
    virtual void Click(const PointerEvent& event) = 0;

    Ref<Control> selectable;
};

class PointerClickHandler final : public PointerClickBase {
public:
    Event<const PointerEvent&> click;

    PointerClickHandler& OnClick(Callback<const PointerEvent&> listener) {
        click += std::move(listener);
        return *this;
    }

private:
    void Click(const PointerEvent& event) override { click(event); }
};

/// Needs a `Button` on its object. An animator there is made to run through a pause.
class ButtonClickHandler : public Component {
public:
    static void Describe(Schema& schema);

    bool center_pivot = true;

protected:
    void OnCreate() override;
    virtual void OnButtonClick() = 0;

    Ref<Button> button;
    Ref<Element> rect;
};

class PauseButton final : public ButtonClickHandler {
public:
    static void Describe(Schema& schema);

    /// What a tap asks for.
    bool pause = false;

private:
    void OnButtonClick() override;
};

class PauseToggleButton final : public ButtonClickHandler {
private:
    void OnButtonClick() override;
};

}  // namespace KUZ
