/*
 * Carries one change of scene from its acceptance to its end. IsValid books the start for the next
 * frame, and the check of offers leads to ContinueLoad, at once or after an ad. LoadTarget then
 * works through the loadables, the scene's load and the wait for its activation, and Complete
 * clears the screen and frees the loader's slot. `_loadState` records how far this has come, so
 * that steps arriving twice or too late are ignored.
 */
#include "services/scenes/transition_handler.h"

#include "engine/core/strings.h"
#include "services/core/coroutine_handler.h"
#include "services/core/next_frame_call.h"
#include "services/core/service_fade.h"
#include "services/platform/ads_interop.h"
#include "services/scenes/scene_loader_base.h"
#include "services/ui/warning_panel.h"

namespace KUZ {
namespace {

using Loader = SceneLoaderBase;

// Zero is kept as a real duration: -1 gives the settings' value, 0 a fade that takes no time.
float OrUsual(float duration) {
    return duration < 0 ? Loader::transition_duration() : duration;
}

}  // namespace

// The fade-out copies the fade-in already resolved, so `_fadeInDuration` must stay declared before
// `_fadeOutDuration` in the class.
TransitionHandler::TransitionHandler(std::string scene, float duration)
    : target_scene(std::move(scene)), _fadeInDuration(OrUsual(duration)), _fadeOutDuration(_fadeInDuration) {}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    _fadeInDuration = OrUsual(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    _fadeOutDuration = OrUsual(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
    _visibleLoadingUI = visible_loading_ui;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    _handleLoadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color fade_color) {
    _fadeColor = fade_color;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    Loader::LogMessage("Set Wait of allowance to complete transition");
    _allowScreenObscuredEvent = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    Loader::LogMessage(fmt::format("Allow scene activation state changed to {}", engine::TrueOrFalse(allow)));
    // Remembered here as well, because the load may not have begun yet. LoadTarget hands the value
    // to the operation and also waits for it before completing.
    _allowDone = allow;
    if (_operation) _operation->allowActivation = allow;
    return *this;
}

void TransitionHandler::Stop() {
    // Acts on the transition that holds the loader's slot. The local pointer keeps it alive until
    // the end of this method.
    const auto running = Loader::GetTransitionHandler();
    if (!running) return;
    Loader::LogMessage("Stop transition action");
    // The routine is stopped first, so that it cannot go on loading or reach its own Complete
    // afterwards.
    running->_routine.Stop();
    // A load cannot be called off, and one that stayed held back would block all later ones.
    if (running->_operation) running->_operation->allowActivation = true;
    running->FadeOutDuration(0).Complete();
}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == Loader::none_scene) {
        Loader::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    // A handler serves for one load only; once loading has begun it is refused.
    if (_loadState >= LoadState::Loading) {
        Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    _loadState = LoadState::WaitOfPrepare;
    // Starting a frame later gives the caller time to chain setters such as FadeInDuration or
    // FadeColor on the returned handler before their values are used.
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    return true;
}

void TransitionHandler::NextFrameInit() {
    // If Stop came before this frame, the state is already Ended, and starting now would revive a
    // transition that has given up its slot.
    if (_loadState != LoadState::WaitOfPrepare) {
        return Loader::LogMessage("The call init the scene transition, was ignored since init already started.");
    }
    _loadState = LoadState::Prepare;
    PrepareTransition();
}

void TransitionHandler::Complete() {
    // Has to be set before Clear starts another fade: a darkening still under way may call back
    // when interrupted, and Darken's check of this state keeps it from going on.
    _loadState = LoadState::Ended;
    // Still subscribed if Stop comes while an ad is awaited.
    AdsInterop::OnFullscreenAdVisibilityChanged -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    if (_visibleLoadingUI) ServiceFade::HideLoadingUI();
    Clear();
    Loader::CompleteTransition();
}

void TransitionHandler::Darken(Callback<> whenDark) {
    // The fade also calls back when `Stop` interrupts it.
    const auto unlessStopped = [this, whenDark = std::move(whenDark)] {
        if (_loadState != LoadState::Ended) whenDark();
    };
    ServiceFade::FadeScreen(1, _fadeInDuration, {this, unlessStopped}, _fadeColor);
}

void TransitionHandler::Clear() const {
    ServiceFade::FadeScreen(0, _fadeOutDuration, {}, _fadeColor);
}

void TransitionHandler::ScreenObscured() const {
    if (_allowScreenObscuredEvent) Loader::ScreenObscured();
}

void TransitionHandler::ShowLoadingUI() const {
    if (_visibleLoadingUI) ServiceFade::ShowLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = Loader::CheckAllOffers(current_scene, target_scene);
    // Only an ad holds the load back until it closes. After a redirect the load starts at once,
    // with `target_scene` already changed to the offer's scene.
    if (reply == OfferReply::ShowWithAds) {
        ContinueLoadAfterAd();
    } else {
        ContinueLoad();
    }
    return reply;
}

void TransitionHandler::ContinueLoadAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // True reports that the ad has come up, so the wait goes on until the report of its closing.
    if (adsVisible) return;
    // Unsubscribed before loading, so that ads shown later do not call in here again.
    AdsInterop::OnFullscreenAdVisibilityChanged -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    Loader::LogMessage("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    if (_loadState >= LoadState::Loading) {
        return Loader::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    }
    Loader::LogMessage("Start coroutine of Load scene resources");
    // Set before Run, because the routine's first step may run inside that call and must already
    // find the transition loading.
    _loadState = LoadState::Loading;
    Run(LoadAction());
}

void TransitionHandler::Run(Routine routine) {
    // When the first step calls Run itself, the inner call has stored the newer handle by the time
    // Start returns. Writing `started` over it would leave Stop with the handle of the earlier
    // routine.
    const RoutineHandle before = _routine;
    const RoutineHandle started = CoroutineHandler::Start(std::move(routine));
    if (_routine == before) _routine = started;  // unless its first step already went on to the next routine
}

Routine TransitionHandler::LoadTarget(float share, float offset) {
    if (_handleLoadables) co_await Loader::LoadResourcesAction();

    // A scene that the game lacks is no error while the first scene can stand in for it.
    const auto load = [](const std::string& name) { return Stage::CanLoad(name) ? Stage::LoadAsync(name) : nullptr; };
    Loader::LogMessage("Load target scene: " + target_scene);
    _operation = load(target_scene);
    if (!_operation && target_scene != Loader::first_scene()) {
        // The target itself is replaced, so that the wait for the active scene below looks for the
        // scene that is really loaded.
        target_scene = Loader::first_scene();
        _operation = load(target_scene);
    }
    if (!_operation) {
        Loader::LogMessage(fmt::format("First scene {} are not found.", target_scene), true);
        WarningPanel::ShowNoConnection(true, true);
        co_return;
    }

    // Passes on what was allowed or held back before the load existed; later changes reach the
    // operation through AllowSceneActivation.
    _operation->allowActivation = _allowDone;
    while (!_operation->isDone) {
        // Maps the scene's own progress onto its part of the whole: with a share of 0.5 and an
        // offset of 0.5, a progress of 0.4 is reported as 0.7. The sum is capped at 1.
        Loader::ChangeLoadProgress(std::min(_operation->progress * share + offset, 1.0f));
        co_await NextFrame();
    }
    // The loop may end without having reported the full value. A finished load is not yet enough
    // to complete: the scene must also be active and allowed, or the screen would clear too early.
    Loader::ChangeLoadProgress(1);
    while (!_allowDone || !Loader::IsSceneActive(target_scene)) co_await NextFrame();
    Complete();
}

}  // namespace KUZ
