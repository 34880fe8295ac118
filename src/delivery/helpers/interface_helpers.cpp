/*
 * Tweens panels and images in and out, then runs the caller's callback. Both the panel manager and
 * the screen fader switch their object on first and leave the ending to `UIManager::CompleteCall`.
 * Fade requests travel through the static events of `FadeScreenManager` and reach a controller
 * while it is subscribed.
 */
#include "delivery/helpers/interface_helpers.h"

#include "services/localization/localization_manager.h"

namespace GameHelpers {

void UIManager::Describe(Schema& schema) {
    schema.Field("activationPanelTime", &UIManager::activationPanelTime);
    schema.Field("activationPanelEase", &UIManager::activationPanelEase);
    schema.Field("hidePanelEase", &UIManager::hidePanelEase);
    schema.Field("panels", &UIManager::panels);
}

Tween UIManager::Fade(Ref<Image> fadeImage, float fade, float fadeTime, Ease fadeEase, bool active,
                      Callback<> callBack) {
    if (active) fadeImage->Owner().SetActive(true);
    fadeTween = Tween::FadeTo(fadeImage, fade, fadeTime).SetEase(fadeEase);
    // The object is switched off only when the tween has ended, or a fade-out would never be seen.
    // The lambda holds its own copy of the callback, which therefore outlives this call.
    return fadeTween.OnComplete({this, [=] { CompleteCall(active, fadeImage, callBack); }});
}

Tween UIManager::PanelActive(Ref<SceneObject> panel, float scale, bool active, Ease ease, Callback<> callBack) {
    return PanelActive(panel, scale, active, ease, false, std::move(callBack));
}

Tween UIManager::PanelActive(Ref<SceneObject> panel, float scale, bool active, Ease ease, bool ignoreTimeScale,
                             Callback<> callBack) {
    if (active) panel->SetActive(true);
    activeTween = Tween::ScaleTo(panel, scale, activationPanelTime).SetEase(ease).SetRealTime(ignoreTimeScale);
    return activeTween.OnComplete({this, [=] { CompleteCall(active, panel, callBack); }});
}

void UIManager::CompleteCall(bool active, Ref<SceneObject> obj, const Callback<>& callBack) {
    // Switching off comes before the callback, so a callback that shows the same object again has
    // the last word.
    if (!active) obj->SetActive(false);
    callBack();
}

void FadeScreenController::Describe(Schema& schema) {
    schema.Field("fadingTime", &FadeScreenController::fadingTime);
    schema.Field("fadingEase", &FadeScreenController::fadingEase);
    schema.Field("fadingImage", &FadeScreenController::fadingImage);
}

void FadeScreenController::Subscribe() {
    FadeScreenManager::OnFadeScreenShow += {this, &FadeScreenController::FadeScreenShow};
    FadeScreenManager::OnFadeScreenHide += {this, &FadeScreenController::FadeScreenHide};
    FadeScreenManager::OnAutoFade += {this, &FadeScreenController::AutoFade};
}

// The events are static and outlive this component, so each handler added in `Subscribe` has to be
// taken off here.
void FadeScreenController::Unsubscribe() {
    FadeScreenManager::OnFadeScreenShow -= {this, &FadeScreenController::FadeScreenShow};
    FadeScreenManager::OnFadeScreenHide -= {this, &FadeScreenController::FadeScreenHide};
    FadeScreenManager::OnAutoFade -= {this, &FadeScreenController::AutoFade};
}

// Both fades are created at once, which switches the image on immediately, but the sequence plays
// them in turn. `fadeTween` is left holding the second one, the clearing.
void FadeScreenController::AutoFade(Callback<> mainCallBack, Callback<> lastCallBack) {
    Tween::Sequence()
        .SetTarget(fadingImage)
        .Append(Fade(1, std::move(mainCallBack)))
        .Append(Fade(0, std::move(lastCallBack)));
}

// The image is switched on for clearing too, since it has to be active while it fades. On
// completion a target of 0 counts as inactive and switches it off, while 1 leaves it covering the
// screen.
Tween FadeScreenController::Fade(float fade, Callback<> callBack) {
    fadingImage->Owner().SetActive(true);
    fadeTween = Tween::FadeTo(fadingImage, fade, fadingTime).SetEase(fadingEase);
    return fadeTween.OnComplete({this, [this, fade, callBack] { CompleteCall(fade, fadingImage, callBack); }});
}

void TextTranslator::Describe(Schema& schema) {
    schema.Field("text", &TextTranslator::text);
    schema.Field("phraseKey", &TextTranslator::phraseKey);
}

std::string TextTranslator::GetCurrentPhrase() const {
    return LocalizationManager::GetString(phraseKey);
}

void TimePanel::Describe(Schema& schema) {
    schema.Field("timeImage", &TimePanel::timeImage);
}

}  // namespace GameHelpers
