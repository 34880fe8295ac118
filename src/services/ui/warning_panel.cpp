#include "services/ui/warning_panel.h"

#include "engine/animation/animator.h"
#include "services/core/coroutine_handler.h"
#include "services/core/utils.h"
#include "services/localization/languages.h"
#include "services/platform/const_settings.h"
#include "services/ui/click_handlers.h"
#include "services/ui/smooth_motion.h"

namespace KUZ {
namespace {

using Language = Languages::Language;

/// The template's "Hide" clip must end within this.
constexpr float HideSeconds = 0.5f;
constexpr float BlinkSeconds = 1;
constexpr float BlinkAlpha = 0.25f;

// These texts are built in, as they tell of failures in which the text tables may be out of reach.

const char* EnglishOrRussian(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

const char* PleaseWaitText() {
    switch (Languages::GetLanguage()) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

template <class Part>
Part& Reveal(const Ref<Part>& part) {
    // Activates the part as it is filled in, so a setter need not care whether it was hidden
    // before.
    part->Owner().SetActive(true);
    return *part;
}

}  // namespace

void WarningPanel::Describe(Schema& schema) {
    schema.Field("animator", &WarningPanel::animator);
    schema.Field("panel", &WarningPanel::panel);
    schema.Field("tigle_text", &WarningPanel::tigle_text);
    schema.Field("warning_text", &WarningPanel::warning_text);
    schema.Field("toggle", &WarningPanel::toggle);
    schema.Field("toggle_text", &WarningPanel::toggle_text);
    schema.Field("image", &WarningPanel::image);
    schema.Field("process_indicator", &WarningPanel::process_indicator);
    schema.Field("accept_button", &WarningPanel::accept_button);
    schema.Field("cancel_button", &WarningPanel::cancel_button);
}

Ref<WarningPanel> WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Letting go of the present agent makes the check below create a new panel instead of reusing
    // the old one.
    SetAgent(nullptr);
    if (!CheckUIAgent(template_path, !layer_above_fade)) {
        CheckAgent();
        agent()->is_empty_template = true;
        return agent();
    }
    const auto shown = agent();
    // Only a panel below the fade can join the ordered views; above it, isOrderedView has no
    // effect.
    if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(shown, OrderedViewsManager::AboveTop);
    if (shown->animator) shown->animator->SetTrigger("Show");
    return shown;
}

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
    const auto shown = Show(EnglishOrRussian("Please update!", "Пожалуйста, обновите игру!"), true);
    // The button does not close the panel by itself, because OnAcceptUpdate decides that by
    // platform.
    return shown->SetTitle(EnglishOrRussian("Update is available!", "Вышло важное обновление!"))
        ->OnAccept({shown, &WarningPanel::OnAcceptUpdate}, false);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // A panel already on screen is returned as it is, whatever it says, so repeated failures do
    // not pile up panels.
    if (IsShown()) return agent();
    return Show(EnglishOrRussian("Oh, something broken. Please try again later.",
                                 "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // No handler is given for the fade, but a tap on it still closes the panel.
    return Show(PleaseWaitText(), layer_above_fade, externalLink)->SetEndlessProgress()->OnFadeClick(nullptr, true);
}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    // If the sign cannot be loaded, the panel is shown with an empty picture.
    const auto sign = LoadTemplate("Nointernet");
    return Show(layer_above_fade, isOrderedView)->SetImage(sign ? sign->Get<Image>()->picture : Picture(), true);
}

void WarningPanel::Hide() {
    if (IsShown()) agent()->HideMessage();
}

Ref<WarningPanel> WarningPanel::SetTitle(std::string text) {
    if (!is_empty_template) Reveal(tigle_text).text = std::move(text);
    return this;
}

Ref<WarningPanel> WarningPanel::SetMessage(std::string text) {
    if (!is_empty_template) Reveal(warning_text).text = std::move(text);
    return this;
}

Ref<WarningPanel> WarningPanel::SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value) {
    if (is_empty_template) return this;
    // An empty message hides the toggle and leaves its listeners and value as they were.
    toggle->Owner().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return this;

    Reveal(toggle_text).text = std::move(toggle_message);
    // Old listeners go first, so a second call replaces them. The default is set silently and
    // before the new listener is added, so on_toggle hears only later changes.
    toggle->onChanged.Clear();
    toggle->SetOnSilently(def_value);
    toggle->onChanged += std::move(on_toggle);
    return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    value = !is_empty_template && toggle->IsOn();
    return !is_empty_template;
}

Ref<WarningPanel> WarningPanel::OnAccept(Callback<> on_accept, bool close_on_accept) {
    if (is_empty_template) return this;
    Reveal(accept_button).onClick += std::move(on_accept);
    if (close_on_accept) accept_button->onClick += Closer();
    return this;
}

Ref<WarningPanel> WarningPanel::OnCancel(Callback<> on_cancel, bool cloase_on_cancel) {
    if (is_empty_template) return this;
    Reveal(cancel_button).onClick += std::move(on_cancel);
    if (cloase_on_cancel) {
        // Removing before adding keeps a single closer, however often this is called.
        cancel_button->onClick -= Closer();
        cancel_button->onClick += Closer();
    }
    return this;
}

Ref<WarningPanel> WarningPanel::OnFadeClick(Callback<> on_fade_click, bool close_on_click) {
    // The closer is removed in any case, so a call with close_on_click false also stops an earlier
    // one from closing the panel.
    click_on_fade -= Closer();
    click_on_fade += std::move(on_fade_click);
    if (close_on_click) click_on_fade += Closer();
    return this;
}

Ref<WarningPanel> WarningPanel::SetImage(Picture sprite, bool isBlinking) {
    if (is_empty_template) return this;
    Reveal(image).picture = std::move(sprite);
    auto& click = image->Owner().GetOrAdd<PointerClickHandler>()->click;
    // The handler may remain from an earlier call; removing first keeps one click from being
    // reported twice.
    click -= {this, &WarningPanel::OnImageClick};
    click += {this, &WarningPanel::OnImageClick};
    if (isBlinking) SetEndlessImageBlinking();
    return this;
}

Ref<WarningPanel> WarningPanel::SetEndlessProgress(bool with_rotation) {
    if (endless_process_enabled || !process_indicator) return this;
    Reveal(process_indicator);
    if (with_rotation) process_indicator->Owner().Add<EndlessRotation>();
    // A covered panel starts it on being shown again.
    if (Owner().IsActive()) Start(EndlessIndicatorAction());
    endless_process_enabled = true;
    return this;
}

Ref<WarningPanel> WarningPanel::SetProgress(float percent) {
    if (is_empty_template) return this;
    Utils::Try("Warning Panel progress", [&] {
        // The sweep must stop first, or it would overwrite the amount on the next frame.
        StopEndlessProgress();
        // A fraction despite the name: 0.4 fills 40 percent, and 1.3 is cut to 1.
        Reveal(process_indicator).fillAmount = Clamp01(percent);
    });
    return this;
}

Ref<WarningPanel> WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return this;
    StopEndlessProgress();
    process_indicator->Owner().SetActive(false);
    return this;
}

Ref<WarningPanel> WarningPanel::HideMessage(float delay) {
    // Only stores the time, which Update counts down; a later call replaces what is left.
    if (!is_empty_template) close_delay = delay;
    return this;
}

void WarningPanel::HideMessage() {
    // The first call wins. A button, the fade and the timer may all ask to close, and Update asks
    // again each frame while the closing clip plays.
    if (std::exchange(disposed, true)) return;
    if (is_empty_template) {
        OrderedViewsManager::RemoveView(this);
        // Removes this component alone, whereas DestroySelf destroys the whole object.
        Destroy();
    } else {
        if (animator) animator->SetTrigger("Hide");
        DelayedCallHandler::Invoke({this, &WarningPanel::DestroySelf}, HideSeconds, true, true);
    }
    // A newer panel may have become the agent by now, and must stay so.
    if (IsAgent()) SetAgent(nullptr);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // A panel that is closing must not come back.
    if (visible && disposed) return;
    // Read before SetActive changes it. A panel that was already active must not replay its
    // animation or start a second sweep.
    const bool wasActive = Owner().IsActiveSelf();
    Owner().SetActive(visible);
    if (!visible) return;

    SetAgent(this);
    if (wasActive) return;
    if (animator) animator->SetTrigger("Show");
    if (endless_process_enabled) Start(EndlessIndicatorAction());
}

void WarningPanel::Update() {
    if (!close_delay) return;
    // Tested before the subtraction, so a delay of 0 closes on the second update, not the first.
    if (*close_delay < 0) HideMessage();
    *close_delay -= Time::RealDelta();
}

Callback<> WarningPanel::Closer() {
    // The cast picks the overload without a delay. Each call builds an equal callback, which is
    // what lets the subscriptions be removed.
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

void WarningPanel::OnAcceptUpdate() {
    if (Device::Platform() == RuntimePlatform::Android) {
        Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
    } else {
        HideMessage();
    }
}

void WarningPanel::SetEndlessImageBlinking() {
    // An opaque image fades to 0.25 and back, one second each way; any other alpha runs to 1 and
    // back. Unscaled time keeps it blinking while the game's time stands still.
    const float alpha = image->color.a;
    Start(DoSmoothInstruction(alpha, alpha == 1 ? BlinkAlpha : 1, BlinkSeconds, {image, &Image::SetAlpha})
              .SetUnscaleTime(true)
              .SetLoop(-1, true));
}

Routine WarningPanel::EndlessIndicatorAction() {
    // The ring fills for a second, then empties mirrored, so that the sweep keeps going the same way round.
    while (true) {
        // The phase runs from 0 up to 2. At 0.25 the ring is a quarter full and unmirrored; at
        // 1.25 it is three quarters full and mirrored.
        const auto phase = static_cast<float>(std::fmod(Time::RealNow(), 2.0));
        process_indicator->fillAmount = 1 - std::abs(1 - phase);
        process_indicator->Owner().SetLocalScale({phase < 1 ? 1.0f : -1.0f, 1, 1});
        co_await NextFrame();
    }
}

void WarningPanel::StopEndlessProgress() {
    // Does nothing unless the sweep was enabled, so SetProgress can call this on every update.
    if (!std::exchange(endless_process_enabled, false)) return;
    StopAllRoutines();
    SceneObject& ring = process_indicator->Owner();
    // Removed at once, so that it cannot turn the ring again after the rotation is reset below.
    if (const auto rotation = ring.Get<EndlessRotation>()) rotation->DestroyImmediate();
    ring.SetLocalRotation({});
    ring.SetLocalScale(Vec3::All(1));
}

void WarningPanel::DestroySelf() {
    // Leaves the ordered views before the object goes, so the manager is not left holding a
    // destroyed panel.
    OrderedViewsManager::RemoveView(this);
    Owner().Destroy();
}

}  // namespace KUZ
