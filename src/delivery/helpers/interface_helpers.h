// Small interface components for mini-games: panels that pop in and out, screen fades and a translated label.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"
#include "framework/input/base_subscriber.h"

namespace GameHelpers {

/// Base of a scene's panel manager. With `active`, an object is switched on before its tween; without, off after it.
class UIManager : public Component {
public:
    static void Describe(Schema& schema);

    float activationPanelTime = 0;
    Ease activationPanelEase = Ease::OutBack;
    Ease hidePanelEase = Ease::InBack;
    std::vector<Ref<SceneObject>> panels;
    Tween fadeTween;
    Tween activeTween;

    Tween Fade(Ref<Image> fadeImage, float fade, float fadeTime, Ease fadeEase, bool active, Callback<> callBack = {});
    static void PanelActive(Ref<SceneObject> panel, bool active) { panel->SetActive(active); }
    Tween PanelActive(Ref<SceneObject> panel, float scale, bool active, Ease ease, Callback<> callBack = {});
    Tween PanelActive(Ref<SceneObject> panel, float scale, bool active, Ease ease, bool ignoreTimeScale,
                      Callback<> callBack);
    static void CompleteCall(bool active, Ref<SceneObject> obj, const Callback<>& callBack);
};

/// Asks the scene's `FadeScreenController`, if it has one, to cover or clear the screen.
class FadeScreenManager {
public:
    static inline StaticEvent<Callback<>> OnFadeScreenShow;
    static inline StaticEvent<Callback<>> OnFadeScreenHide;
    static inline StaticEvent<Callback<>, Callback<>> OnAutoFade;

    static void FadeScreenShow(Callback<> callBack) { OnFadeScreenShow(std::move(callBack)); }
    static void FadeScreenHide(Callback<> callBack) { OnFadeScreenHide(std::move(callBack)); }
    /// The first is called while the screen is covered, the last when it is clear again.
    static void AutoFade(Callback<> mainCallBack, Callback<> lastCallBack) {
        OnAutoFade(std::move(mainCallBack), std::move(lastCallBack));
    }
};

class FadeScreenController final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    float fadingTime = 0;
    Ease fadingEase = Ease::OutQuad;
    Ref<Image> fadingImage;
    Tween fadeTween;

    void FadeScreenShow(Callback<> callBack) { Fade(1, std::move(callBack)); }
    void FadeScreenHide(Callback<> callBack) { Fade(0, std::move(callBack)); }
    void AutoFade(Callback<> mainCallBack, Callback<> lastCallBack);
    Tween Fade(float fade, Callback<> callBack);
    static void CompleteCall(float fade, Ref<SceneObject> obj, const Callback<>& callBack) {
        UIManager::CompleteCall(fade != 0, obj, callBack);
    }

private:
    void Subscribe() override;
    void Unsubscribe() override;
};

/// Fills a label with a phrase, in the language of the moment of its creation.
class TextTranslator final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Label> text;
    std::string phraseKey;

    void SetTextTranslate() { text->text = GetCurrentPhrase(); }
    std::string GetCurrentPhrase() const;

private:
    void OnCreate() override { SetTextTranslate(); }
};

/// Names the image that shows a mini-game's time.
class TimePanel final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    Ref<Image> timeImage;
};

}  // namespace GameHelpers
