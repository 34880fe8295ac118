// The game's one message box. Its parts stay hidden until a setter asks for them:
//
//     WarningPanel::Show(question, false)->OnAccept(&Application::Quit)->OnCancel(nullptr);
#pragma once

#include "engine/ui/controls.h"
#include "services/core/service_container.h"
#include "services/ui/ordered_views.h"

namespace engine {
class Animator;
}

namespace KUZ {

/// The agent is the current panel. Showing another forgets it, but it stays until it hides itself.
/// Without its template a panel still answers every call, and shows nothing.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public ClickListener {
public:
    static constexpr std::string_view template_path = "WarningPanel";

    static void Describe(Schema& schema);

    static bool IsShown() { return bool(agent()); }
    /// Only a panel beneath the screen fade joins the ordered views.
    static Ref<WarningPanel> Show(bool layer_above_fade, bool isOrderedView = true);
    /// A template, so that a literal is never taken for the flag above.
    template <std::convertible_to<std::string_view> Text>
    static Ref<WarningPanel> Show(const Text& message, bool layer_above_fade, bool isOrderedView = true) {
        return Show(layer_above_fade, isOrderedView)->SetMessage(std::string(message));
    }
    static Ref<WarningPanel> ShowUpdateApplication();
    /// Leaves a panel that is shown as it is.
    static Ref<WarningPanel> ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static Ref<WarningPanel> ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
    static void Hide();

    Ref<WarningPanel> SetTitle(std::string text);
    Ref<WarningPanel> SetMessage(std::string text);
    /// An empty message hides the check box.
    Ref<WarningPanel> SetToggle(std::string toggle_message, Callback<bool> on_toggle = {}, bool def_value = true);
    bool TryGetToggleValue(bool& value) const;
    Ref<WarningPanel> OnAccept(Callback<> on_accept, bool close_on_accept = true);
    Ref<WarningPanel> OnCancel(Callback<> on_cancel, bool cloase_on_cancel = true);
    /// For a tap round the box.
    Ref<WarningPanel> OnFadeClick(Callback<> on_fade_click, bool close_on_click);
    /// A tap on the picture acts as the accept button.
    Ref<WarningPanel> SetImage(Picture sprite, bool isBlinking = false);
    Ref<WarningPanel> SetEndlessProgress(bool with_rotation = true);
    /// From 0 to 1.
    Ref<WarningPanel> SetProgress(float percent);
    Ref<WarningPanel> HideProgressIndicator();

    /// In real seconds.
    Ref<WarningPanel> HideMessage(float delay);
    void HideMessage();

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const PointerEvent& /*event*/) override { click_on_fade(); }

    Ref<Animator> animator;
    Ref<Element> panel;
    Ref<Label> tigle_text;
    Ref<Label> warning_text;
    Ref<Toggle> toggle;
    Ref<Label> toggle_text;
    Ref<Image> image;
    Ref<Image> process_indicator;
    Ref<Button> accept_button;
    Ref<Button> cancel_button;

private:
    void Update() override;

    Callback<> Closer();
    void OnAcceptUpdate();
    void OnImageClick() { accept_button->onClick(); }
    void SetEndlessImageBlinking();
    Routine EndlessIndicatorAction();
    void StopEndlessProgress();
    void DestroySelf();

    Event<> click_on_fade;
    std::optional<float> close_delay;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    bool disposed = false;
};

}  // namespace KUZ
