// The way into the hidden panel for testers: six quick taps, then a code.
#pragma once

#include "engine/physics/physics.h"
#include "services/ui/canvas_constructor.h"

namespace KUZ {

/// Counts the taps on its object, be that an interface element or a collider.
class HiddenInformation final : public Component, public ClickListener, public PressListener {
public:
    class AccessWindow;
    class HiddenWindow;
    class TestHelper;
    class PointerClickHandler;

    static constexpr const char* sceneName = "HiddenInfo";
    /// The tap after these opens the window.
    static constexpr int required_clicks = 5;

    static void Describe(Schema& schema) { schema.Field("active", &HiddenInformation::active); }

    /// The access code, from the settings.
    static std::string passValue();
    /// Replaces the scene by an empty one that asks for the code.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);

    void OnPointerClick(const PointerEvent& /*event*/) override { CountTap(); }
    void OnPress() override { CountTap(); }

    bool active = true;

private:
    void CountTap();
    void ClearCountClicks() { clicksInRow = 0; }

    int clicksInRow = 0;
};

/// Lives on its canvas. Cancelling loads the scene that `succsesArg` names.
class HiddenInformation::AccessWindow final : public Component, public CanvasConstructor {
public:
    AccessWindow(Ref<SceneObject> canvas, std::string password, Callback<const std::string&> onSuccses,
                 std::string succsesArg, bool destroyWindowOnSuccses);

    void CheckValidPassword(const std::string& content);
    void LoadFirstScene();
    void DestroyWindow() { Owner().Destroy(); }

    Event<const std::string&> OnSuccses;

private:
    void OnCreate() override;

    Ref<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses;
    std::string succsesArg;
};

class HiddenInformation::PointerClickHandler final : public Component, public ClickListener {
public:
    PointerClickHandler& OnClick(Callback<> action) {
        click += std::move(action);
        return *this;
    }
    void OnPointerClick(const PointerEvent& /*event*/) override { click(); }

    Event<> click;
};

}  // namespace KUZ
