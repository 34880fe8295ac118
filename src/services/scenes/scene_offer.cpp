/*
 * Decides whether an offer takes part in a change of scene and what it does there. The loader
 * registers only offers that are not empty, and calls IsValid and then TryShow when a transition
 * checks them. A redirecting offer tests the target, its delay and CanBeShown before OnShow, then
 * points the transition at its own scene. Once that scene calls OnComplete, the delay starts anew
 * and the scene put aside is loaded. The sleep offer uses the same calls only to set the device's
 * timeout.
 */
#include "services/scenes/scene_offer.h"

#include "engine/application.h"
#include "services/scenes/scene_loader_base.h"

namespace KUZ {

bool SceneOfferBase::IsEmpty() {
    const std::string scene = OfferScene();
    if (ScenesList().empty() || scene.empty() || scene == SceneLoaderBase::none_scene) return true;
    // An offer whose scene cannot be loaded drops out here, before it could redirect a transition
    // to it.
    if (Stage::CanLoad(scene)) return false;
    if (Application::IsDeveloper()) {
        Log::Error("{}: scene {} in build not found and offer logic is disabled.", ShortTypeName(typeid(*this)), scene);
    }
    return true;
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        // Any scene may be made the first, to look at it.
        if (current_scene == SceneLoaderBase::zero_scene) return OfferReply::Skipped;
        Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                   target_scene);
        return OfferReply::Skipped;
    }
    if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

    // Called only when all checks have passed, since an override may already start an ad here. It
    // can still answer Skipped, and the target then stays as it was.
    const OfferReply reply = OnShow(current_scene);
    // With any other reply the loader puts no scene aside, so the offer's scene would have nowhere to go on to.
    if (reply == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(OfferScene());
    return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device::InternetReachability() != Reachability::NotReachable && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // The start value is the lowest float, so the first showing need not wait. With an end at 100
    // and an interval of 65, the offer may return after 165, not at 165 itself.
    return Time::Now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
    // Stamped before the journey goes on, so that the next check of offers already finds the delay
    // running.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    // By now the transition that led to the offer's scene has ended, so going on takes a new one.
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    SceneLoaderBase::LogMessage("Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    // With the screen kept awake everywhere there is nothing to decide per scene: the timeout is
    // set once, and the offer reports itself empty to stay out of the registry.
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetSleepTimeout(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    // The list has become empty, so the usual timeout is restored before the loader drops the
    // offer.
    SetSleepTimeout(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reloading the same scene leaves the timeout alone. The answer is Skipped either way, so
    // offers of lower priority still get their turn.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int UsualSeconds = 60;
    Device::SetSleepTimeout(neverSleep ? Device::NeverSleep : UsualSeconds);
}

}  // namespace KUZ
