/*
 * Shows and hides modal panels by scaling the body between 0 and 1 and switching the body and its
 * blocker on or off. Showing switches them on before the growth starts; hiding waits for the
 * shrink to end. A panel may also join the ordered views, which can call back and hide it while it
 * is still being shown. The pause panel does not decide for itself when to open: taps and keys
 * change the pause state, and the panel follows that.
 */
#include "services/ui/dialogue_panel.h"

#include "services/platform/ads_interop.h"
#include "services/scenes/scene_loader_base.h"
#include "services/scenes/scene_offer.h"
#include "services/ui/key_listener.h"
#include "services/ui/pause_manager.h"
#include "services/ui/smooth_motion.h"

namespace KUZ {

void DialoguePanel::Describe(Schema& schema) {
    schema.Field("pannel", &DialoguePanel::pannel);
    schema.Field("blocker", &DialoguePanel::blocker);
    schema.Field("anim_duration", &DialoguePanel::anim_duration);
    schema.Field("contains_external_links", &DialoguePanel::contains_external_links);
    schema.Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view);
    schema.Field("order_of_view", &DialoguePanel::order_of_view);
    schema.Method("ShowPannel", &DialoguePanel::ShowAnimated);
    schema.Method("TogglePannel", &DialoguePanel::TogglePannel);
    schema.Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::OnCreate() {
    blocker_handler = blocker->GetOrAdd<PointerClickHandler>();
}

void DialoguePanel::OnEnable() {
    if (blocker_handler) blocker_handler->click += {this, &DialoguePanel::BlockerClick};
}

void DialoguePanel::OnDisable() {
    if (blocker_handler) blocker_handler->click -= {this, &DialoguePanel::BlockerClick};
    // Takes the panel off the ordered views, which were given a bare pointer to it.
    DestroyLink();
}

// The wanted state is recorded even when the panel is not alive and nothing can be shown. The
// blocker's waiting time is renewed on each call, with or without a tween: at time 10, with a
// duration of 0.2 and a frame of 0.02, taps count only after 10.22.
void DialoguePanel::ShowPannel(bool show, bool use_tween) {
    pannelVisible = show;
    timeAllowBlocker = Time::RealNow() + anim_duration + Time::RealDelta();
    if (!IsAlive()) return;

    // A shrink still under way must not run on, as its ending would switch off a panel that has
    // just been shown again.
    showRoutine.Stop();
    if (!use_tween) {
        NoTweenAction(show);
    } else if (show) {
        ActivateView();
        // The stack may have closed it again at once, for lying beneath another view.
        if (pannelVisible) TweenAnimation(true, {});
    } else {
        TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    }
}

// Starts from the present scale, so a panel reversed halfway shrinks from 0.5 without a jump,
// though still over the full duration. If the panel is not alive, the ending runs at once, so that
// hiding still switches the objects off.
void DialoguePanel::TweenAnimation(bool show, Callback<> complete) {
    if (!IsAlive()) return complete();
    SceneObject& body = pannel->Owner();
    showRoutine = Start(DoSmoothInstruction(body.LocalScale(), Vec3::All(show ? 1 : 0), anim_duration,
                                            {&body, &SceneObject::SetLocalScale})
                            .SetUnscaleTime(true)
                            .OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
    if (!IsAlive()) return;
    pannel->Owner().SetLocalScale(Vec3::All(show ? 1 : 0));
    if (show) {
        ActivateView();
    } else {
        DeactivateView();
    }
}

void DialoguePanel::ActivateView() {
    // Switched on first, so that the stack has the last word on a panel that lies beneath another view.
    ActivatePanelObjects(true);
    CreateLink();
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool active) {
    pannel->Owner().SetActive(active);
    blocker->SetActive(active);
    OnVisibleChanged(active);
}

// With disable_on_overlap_view the panel is really closed, and a later true does not reopen it.
// Without it only the objects are switched: pannelVisible and the place among the views stay, so
// the panel can come back.
void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
    } else if (!visible) {
        ShowPannel(false);
    }
}

void DialoguePanel::BlockerClick() {
    if (timeAllowBlocker < Time::RealNow()) OnBlockerClick();
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void PausePanel::Describe(Schema& schema) {
    DialoguePanel::Describe(schema);
    schema.Field("show_on_esc", &PausePanel::show_on_esc);
    schema.Field("ignore_application_pause", &PausePanel::ignore_application_pause);
    schema.Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnStart() {
    // This hides the panel through the override below while sleeplessScene is still empty, so the
    // first hiding leaves the device's sleep timeout alone.
    DialoguePanel::OnStart();
    sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // Takes up the present state first, since the event would not tell of a pause that began
    // before the panel was enabled.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause += {this, &PausePanel::OnPause};
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause -= {this, &PausePanel::OnPause};
    // Comes after the unsubscribing, so that resuming the game does not call back into a panel
    // that is being disabled.
    PauseManager::SetPause(false);
    KeyListener::OnKeyPressed -= {this, &PausePanel::KeyListener_OnKeyPressed};
}

void PausePanel::ShowPannel(bool show, bool use_tween) {
    constexpr int SleepSeconds = 60;
    DialoguePanel::ShowPannel(show, use_tween);
    if (!sleeplessScene) return;
    // The screen is kept awake only while the panel is hidden and the offer names the current
    // scene; an open panel brings back the 60 seconds.
    const bool staysAwake = !show && sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName());
    Device::SetSleepTimeout(staysAwake ? Device::NeverSleep : SleepSeconds);
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

// Resumes the game instead of closing the panel directly; the panel then closes through OnPause,
// so the two cannot disagree.
void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

// While a fullscreen ad is visible, pausing and resuming both leave the panel as it was.
void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::KeyListener_OnKeyPressed(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

}  // namespace KUZ
