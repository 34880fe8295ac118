// The full-screen fade. It runs in real time, so it also works while the game is paused.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "services/core/service_container.h"

namespace KUZ {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The children of its object are the loading indicator.
class ServiceFade final : public AgentObject<ServiceFade> {
public:
    /// Takes the whole `duration` from whatever opacity there is. A running fade is interrupted, and calls back at
    /// once. A clear colour means the template's own.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Callback<> callback = {},
                                    Color background_color = Color::Clear());
    static void SceneTransition(bool open, Callback<> callback, float fade_time);
    /// Tells no receiver.
    static void SetAlpha(float target_alpha);
    /// 1 while the screen is covered.
    static float Alpha();

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    /// A receiver is also an `Object`, and is dropped when it dies.
    static void AddReceiver(Ref<IFadeCallbackReceiver> receiver);
    static void RemoveReceiver(Ref<IFadeCallbackReceiver> receiver) { std::erase(*_receivers, receiver); }
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(*_receivers, [](const auto& receiver) { return bool(receiver.template As<T>()); });
    }
    template <class T>
    static Ref<T> FindReceiver() {
        for (const auto& receiver : *_receivers) {
            if (const Ref<T> found = receiver.template As<T>()) return found;
        }
        return {};
    }
    static void CallEventBeganToGetDark() { Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
    static void CallEventBecameFullyVisible() { Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

private:
    void OnCreate() override;

    static void SetLoadingUI(bool shown);
    static void Tell(void (IFadeCallbackReceiver::*event)());

    RoutineHandle FadeAction(float target_alpha, float duration, Callback<> callback, Color color);
    Routine FadeJob(float alpha, float duration);
    void FinishJob();
    void Arrive(float alpha);

    static inline RunState<std::vector<Ref<IFadeCallbackReceiver>>> _receivers;

    Ref<Opacity> _fadeGroup;
    Ref<Graphic> _background;
    Color _defaultColor;
    std::vector<Ref<SceneObject>> _children;
    RoutineHandle _job;
    Callback<> _callback;
};

}  // namespace KUZ
