/*
 * Carries out the kinds of scene change, each as a chain of steps: darken the screen, report it
 * obscured, settle offers or ads, load, then complete. PrepareTransition gives Darken the next
 * step to call once the screen is dark, and that step leads on, directly or after an ad, to
 * LoadAction. Two kinds really replace the scene, one of them by way of an empty scene. The
 * simulated kinds keep the current scene and share their waiting and their final callback through
 * SimulatedTransition.
 */
#include "services/scenes/transitions.h"

#include "services/analytics/analytics_manager.h"
#include "services/core/service_fade.h"
#include "services/platform/ads_interop.h"
#include "services/scenes/scene_loader_base.h"

namespace KUZ {
namespace {

using Loader = SceneLoaderBase;

constexpr float FirstProgress = 0.01f;

// Takes the pointer by value, so the operation stays alive while the routine is suspended. A null
// operation counts as done.
Routine UntilDone(std::shared_ptr<AsyncOperation> operation) {
    while (operation && !operation->isDone) co_await NextFrame();
}

}  // namespace

void TransitionHandlerMain::PrepareTransition() {
    Loader::LogMessage("Prepare default transition");
    Darken({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    // The reply can be ignored here: CheckAllOffers itself goes on to load, and nothing was
    // uncovered that would need covering again.
    CheckAllOffers(Loader::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    Loader::ChangeLoadProgress(FirstProgress);
    // A load that is half done is reported as 0.5 * 1 + 0.05 = 0.55.
    co_await LoadTarget(1, 0.05f);
}

void TransitionViaEmpty::PrepareTransition() {
    Loader::LogMessage("Prepare transition via empty");
    Darken({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    ShowLoadingUI();
    Loader::ChangeLoadProgress(FirstProgress);
    Run(LoadEmptyScene(Loader::GetCurrentSceneName()));
}

Routine TransitionViaEmpty::LoadEmptyScene(std::string current_scene) {
    Loader::LogMessage("Load empty scene");
    // The empty scene comes first, so that one remains when the current scene is unloaded.
    Stage::CreateScene(Loader::none_scene);
    for (const auto unload = Stage::UnloadAsync(current_scene); unload && !unload->isDone;) {
        // Unloading fills the first half of the bar: 0.5 done shows as 0.25.
        Loader::ChangeLoadProgress(unload->progress * 0.5f);
        co_await NextFrame();
    }
    // The dark cover comes off for the ad, and LoadAction puts it back before it loads.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    // Starts at 0.6, above the 0.5 at which unloading ends, so the bar does not run backwards.
    // Half a load shows as 0.85.
    co_await LoadTarget(0.5f, 0.6f);
}

SimulatedTransition::SimulatedTransition(std::string name, Callback<> screen_changed, float duration)
    : TransitionHandler(std::move(name), duration), _screenChanged(std::move(screen_changed)) {
    VisibleLoading(false).FadeColor(Color::Black());
}

void SimulatedTransition::PrepareTransition() {
    Loader::LogMessage("Prepare simulation transition without change scene");
    Darken({this, &SimulatedTransition::ScreenGotObscured});
}

Routine SimulatedTransition::WaitForLoadablesAndActivation() {
    if (_handleLoadables && Loader::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        // The loading UI appears only if resources are waiting; otherwise the screen just stays
        // dark until activation is allowed.
        co_await Loader::LoadResourcesAction();
    }
    while (!IsSceneActivationAllowed()) co_await NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
    // Complete goes first, so the loader is already free when the callback runs.
    Complete();
    Loader::LogMessage("Simulation call Screen Changed event");
    Utils::Try(Loader::Tagged("On Screen Changed"), _screenChanged);
}

SimulationTransitionHandler::SimulationTransitionHandler(Callback<> screen_changed, Callback<> show_ads,
                                                         float override_duration)
    : SimulatedTransition(Loader::transition_simulation, std::move(screen_changed), override_duration),
      _showAds(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (!_showAds || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Set up before the ad is asked for, so that an end reported from within the call is not
    // missed.
    ContinueLoadAfterAd();
    _showAds();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitForLoadablesAndActivation();
    CompleteAndCallBack();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(const std::string& transition_name,
                                                                     Callback<> screen_changed, float override_duration)
    : SimulatedTransition(transition_name, std::move(screen_changed), override_duration),
      _transitionName(transition_name) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    ScreenObscured();
    switch (Loader::CheckAllOffers(_transitionName, Loader::transition_simulation)) {
        case OfferReply::ShownNoAds: return Run(ShowOfferScene());
        case OfferReply::ShowWithAds: return ContinueLoadAfterAd();
        case OfferReply::Skipped: return ContinueLoad();
    }
}

Routine SimulationTransitionOffersHandler::ShowOfferScene() {
    ShowLoadingUI();
    Loader::LogMessage("Load Offer scene: " + target_scene);
    const auto load = Stage::LoadAsync(target_scene, LoadMode::Additive);
    if (!load) {
        // Without a scene to show there will be no CompleteOffer to wait for, so the transition
        // goes on by itself.
        ContinueLoad();
        co_return;
    }
    co_await UntilDone(load);
    Stage::SetActive(Stage::FindScene(target_scene));
    ServiceFade::HideLoadingUI();
    // The routine ends here with the transition still open. CompleteOffer later darkens the screen
    // again and goes on to LoadAction.
    Clear();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& /*offer*/) {
    Loader::LogMessage("Complete offer");
    Darken({this, &SimulationTransitionOffersHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    // A target other than the transition's own name is a scene that an offer put there. It is
    // unloaded, and the name restored, before the wait and the callback.
    if (target_scene != _transitionName) {
        co_await UntilDone(Stage::UnloadAsync(target_scene));
        target_scene = _transitionName;
    }
    co_await WaitForLoadablesAndActivation();
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transitionName);
    CompleteAndCallBack();
}

}  // namespace KUZ
