/*
 * Start-up wiring: makes the component types known to the registry, marks the scene offers and
 * chooses the mediation service. The scene loader gets its ads as two callbacks, and the ad
 * managers wake through hooks that run after the first scene. Reading the settings is a separate
 * step that shares no state with the registration.
 */
#include "ads_devtools/register.h"

#include "ads_devtools/ads/ad_offers.h"
#include "ads_devtools/ads/banner_lifecycle.h"
#include "ads_devtools/ads/banner_listener.h"
#include "ads_devtools/hidden_panel/hidden_information.h"
#include "ads_devtools/mediation/ad_views.h"
#include "ads_devtools/mediation/local_mediation.h"
#include "ads_devtools/rate_me/rate_me_module.h"
#include "ads_devtools/rate_me/rate_me_widgets.h"
#include "ads_devtools/settings_file.h"
#include "ads_devtools/tools/custom_console.h"
#include "ads_devtools/tools/debug_tools.h"
#include "engine/application.h"
#include "engine/scene/registry.h"

using namespace KUZ;
using namespace RateMePlugin;
using namespace Torvane::Debuging;

namespace {

void RegisterAds(Registry& registry) {
    registry.Add<FullScreenAd, LastPageCard, SceneBanner, ADS::Core::BannerPannelCollider>();
    MediationService::Use(std::make_unique<LocalMediation>());
    InitializeSceneOfferAttribute::Mark<SceneManagement::InterstitialAdsOffer>();

    SceneLoader::ads->ShowInterstitial = [] { AdsManager::ShowInterstitial(); };
    // The lifecycle is looked up at each call and not captured here, so it need not exist yet
    // while types are being registered.
    SceneLoader::ads->OverrideBannerSettings = [](std::optional<bool> visible, BannerPosition pos) {
        AdsManager::smallBannerLifecycle()->OverrideSettings(visible, pos);
    };
    registry.AfterFirstScene += &AdsManager::AwakeManager;
    registry.AfterFirstScene += &ADS::SmallBannerLifecycle::StaticAwake;
}

}  // namespace

void RegisterAdsAndDevTools(Registry& registry) {
    RegisterAds(registry);

    registry.Add<StarScript, RateButtonScript, CloseButton, PanelScript, TextScript>();
    InitializeSceneOfferAttribute::Mark<RateMeOffer>();

    registry.Add<HiddenInformation, CustomConsole, DebugCompleted, HiResScreenShots>();
    registry.Add<PlayerPrefsCleaner, SceneButtonsShower, SpeachSkipper, FPSCounter>();
}

// The results are dropped: the calls are made for their failures, such as a negative interval or a
// code of three digits.
void CheckAdsSettings() {
    AdsSettings::Current();
    MakerSettings::Current();
    HiddenPanelCode();
}
