/*
 * Decides, at a change of scene, whether an interstitial comes in between, and reports the outcome
 * as an `OfferReply`. The two offers read `ScenesList` in opposite ways: the ordinary one as a
 * block list, the promotional one as an allow list. The ordinary offer leaves the full-screen
 * checks to `AdsManager::Show`. The promotional one talks to `AdsManager::promo()` directly and so
 * makes those checks itself.
 */
#include "ads_devtools/ads/ad_offers.h"

#include "ads_devtools/ads/ads_manager.h"

namespace KUZ {

using ADS::PremiumInterAdBaseOffer;
using ADS::Core::InterstitialAdsBaseOffer;

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoader::zero_scene && !ScenesList().contains(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    // The scene test comes first because `Show` has effects: once it succeeds, the ad has been
    // started.
    if (!CanBeShown(current_scene) || !AdsManager::Show(AdFormat::Interstitial)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoader::zero_scene && !AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    const auto promo = AdsManager::promo();
    if (!promo) {
        AdsManager::Log("Show Promo Interstitial failed. Promo Ads Manager bridge not initialized");
        return OfferReply::Skipped;
    }
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsManager::LogWarning("Show Promo Interstitial failed. Fullscreen Ad already visible");
        return OfferReply::Skipped;
    }
    if (!promo->IsReady(AdFormat::Interstitial)) return OfferReply::Skipped;

    // Flag and event precede the ad, as in `AdsManager::Show`. The promo manager's closed or
    // failed callback lowers the flag again, since `CreateManager` listens to that manager too.
    AdsInterop::SetFullscreenAdVisible(true);
    AdsManager::OnInterstitialShown.Invoke();
    AdsManager::Log("Call Show Promo Interstitial");
    promo->Show(AdFormat::Interstitial);
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

SceneManagement::InterstitialAdsOffer::InterstitialAdsOffer() {
    using enum Scenes;
    for (const Scenes scene :
         {None, MainMenu, RateMeScene, GameMap, CutScene1_MorningAwake, CutScene2_MorningCameToWork,
          CutScene3_TimeOfDay, CutScene4_EveningGoHome, CallConsumer, CutSceneOffice, FlightCutSceneBefore}) {
        Utils::Add(not_allowed_interstitial, scene);
    }
}

}  // namespace KUZ
