#include "ads_devtools/register.h"

#include "ads_devtools/ads/ad_offers.h"
#include "ads_devtools/ads/banner_lifecycle.h"
#include "ads_devtools/ads/banner_listener.h"
#include "ads_devtools/hidden_panel/hidden_information.h"
#include "ads_devtools/mediation/ad_views.h"
#include "ads_devtools/mediation/local_mediation.h"
#include "ads_devtools/rate_me/rate_me_module.h"
#include "ads_devtools/rate_me/rate_me_widgets.h"
#include "ads_devtools/tools/custom_console.h"
#include "ads_devtools/tools/debug_tools.h"
#include "engine/application.h"
#include "engine/scene/registry.h"

using namespace KUZ;
using namespace RateMePlugin;
using namespace Torvane::Debuging;

namespace {

void RequireSeconds(const Data& section, std::string_view key) {
    if (section.Required(key).As<int>() < 0)
        section[key].Fail(fmt::format("{} must be a number of seconds, 0 or more", key));
}

void RegisterAds(Registry& registry) {
    registry.Add<FullScreenAd, LastPageCard, SceneBanner, ADS::Core::BannerPannelCollider>();
    MediationService::Use(std::make_unique<LocalMediation>());
    InitializeSceneOfferAttribute::Mark<SceneManagement::InterstitialAdsOffer>();

    SceneLoader::ads->ShowInterstitial = [] { AdsManager::ShowInterstitial(); };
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

void CheckAdsSettings() {
    const Data& file = Application::Settings();
    const Data ads = file.Required("ads");
    ads.Required("manager_ids").As<std::vector<std::string>>();
    ads.Required("formats").As<std::vector<AdFormat>>();
    ads.Required("test_mode").As<bool>();
    ads.Required("debug").As<bool>();
    RequireSeconds(ads, "interstitial_interval");
    RequireSeconds(ads, "banner_refresh_interval");
    ads.Required("local_supply").As<LocalMediation::Supply>();
    const Data maker = file.Required("maker");
    for (const char* key : {"name", "android_page", "ios_page", "picture", "icon"}) maker.Required(key).Text();
    const Data code = file.Required("hidden_panel_code");
    const std::string& digits = code.Text();
    if (!digits.empty() &&
        (digits.size() != 4 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))) {
        code.Fail("hidden_panel_code must be four digits, or empty");
    }
}
