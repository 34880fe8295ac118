/*
 * Fades a screen-covering graphic to a wanted opacity, and tells a callback and the registered
 * receivers about it. `FadeScreen` makes the agent from its template if needed; `FadeAction` then
 * either arrives at once or starts `FadeJob`, which moves the opacity frame by frame. Both ways
 * end in `Arrive`. `_callback` belongs to the current fade and is emptied before it is called, so
 * it runs once at most.
 */
#include "services/core/service_fade.h"

#include "services/core/coroutine_handler.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

constexpr float DarkAbove = 0.9f;
constexpr float ClearBelow = 0.01f;
constexpr float DarkWithoutTemplate = 0.99f;
constexpr float ClearWithoutTemplate = 0.1f;

bool CheckScreen() {
    return ServiceFade::CheckUIAgent("FadeScreen", true);
}

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback<> callback, Color background_color) {
    if (CheckScreen()) return agent()->FadeAction(target_alpha, duration, std::move(callback), background_color);
    // Without the template nothing is drawn, yet the notices and the callback still come, so that
    // waiting code goes on. A target of 0.5 gives neither notice.
    if (target_alpha > DarkWithoutTemplate) CallEventBeganToGetDark();
    if (target_alpha < ClearWithoutTemplate) CallEventBecameFullyVisible();
    callback();
    return {};
}

void ServiceFade::SceneTransition(bool open, Callback<> callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckScreen()) return;
    // Left running, the job would move the opacity away again in its next frame.
    agent()->FinishJob();
    agent()->_fadeGroup->alpha = Clamp01(target_alpha);
}

float ServiceFade::Alpha() {
    return agent() ? agent()->_fadeGroup->alpha : 0;
}

void ServiceFade::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
    std::erase(*_receivers, nullptr);
    if (receiver && std::ranges::count(*_receivers, receiver) == 0) _receivers->push_back(receiver);
}

void ServiceFade::OnCreate() {
    AgentObject::OnCreate();
    if (!IsAgent()) return;
    _children = Owner().Children();
    _fadeGroup = Get<Opacity>();
    _background = Get<Graphic>();
    _defaultColor = _background->color;
    Owner().SetActive(false);
}

void ServiceFade::SetLoadingUI(bool shown) {
    if (!agent()) return;
    for (const auto& child : agent()->_children) child->SetActive(shown);
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*event)()) {
    // Goes through a copy, because a receiver may add another while it is being told.
    for (const auto& receiver : std::vector(*_receivers)) {
        if (receiver) Utils::Try("ServiceFade", [&] { (*receiver.*event)(); });
    }
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Callback<> callback, Color color) {
    // Comes before the new callback is stored, because the interrupted one is still in
    // `_callback`.
    FinishJob();
    _job.Stop();  // the interrupted fade's callback may have begun yet another
    // `Color::Clear()` stands for the template's own colour, kept by `OnCreate`.
    _background->color = color == Color::Clear() ? _defaultColor : color;
    if (target_alpha > DarkAbove) {
        CallEventBeganToGetDark();
        Owner().SetActive(true);
    }
    _callback = std::move(callback);
    const float alpha = Clamp01(target_alpha);
    // With no way to go, the callback runs within this call and the handle is empty.
    if (duration <= 0 || _fadeGroup->alpha == alpha) {
        Arrive(alpha);
        return {};
    }
    // The fade's own object is inactive while the screen is clear, and so cannot run the job.
    return _job = CoroutineHandler::Start(FadeJob(alpha, duration));
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
    const float speed = Utils::CalcMultiplier(_fadeGroup->alpha, alpha, duration);
    // The exact comparison can end the loop because `MoveTowards` stops on the target and does not
    // pass it.
    while (_fadeGroup->alpha != alpha) {
        _fadeGroup->alpha = MoveTowards(_fadeGroup->alpha, alpha, speed * Time::RealDelta());
        co_await NextFrame();
    }
    // Emptied before `Arrive`, so that a fade begun by the callback does not take this one for an
    // interrupted job.
    _job = {};
    Arrive(alpha);
}

void ServiceFade::FinishJob() {
    if (!_job.IsRunning()) return;
    Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
    _job.Stop();
    Utils::Try("Service Fade Callback", std::exchange(_callback, {}));
}

void ServiceFade::Arrive(float alpha) {
    // Taken out first, because a receiver told below may begin a fade that stores its own
    // callback.
    const Callback<> callback = std::exchange(_callback, {});
    _fadeGroup->alpha = alpha;
    if (alpha < ClearBelow) {
        Owner().SetActive(false);
        CallEventBecameFullyVisible();
    }
    Utils::Try("Service Fade Callback", callback);
}

}  // namespace KUZ
