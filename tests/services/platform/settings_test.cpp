#include "services/platform/settings.h"

#include "engine/application.h"
#include "services/core/awake_static.h"
#include "services/platform/ads_interop.h"
#include "support/bench.h"

using namespace KUZ;
using Language = Languages::Language;

namespace {

playtest::SessionOptions With(std::string_view settings) {
    playtest::SessionOptions options;
    options.engine.settings.push_back(Data::Parse(settings, "test settings"));
    return options;
}

TEST(Settings, CloseTheStartUpGateOnceTheyAreLoaded) {
    support::Bench bench(With("static_awake_initialization: false"));
    EXPECT_NO_THROW(AwakeStatic::Done(typeid(int)));
    KUZSettings::settings();
    EXPECT_THROW(AwakeStatic::Done(typeid(int)), AwakeStatic::SkipAwakeStatic);
}

TEST(PathInfo, TakesALocalLanguageFromTheResourcesAndAnotherFromTheRemoteRoot) {
    support::Bench bench(With(R"(
global_bundle_storage_path: https://example.org/texts/current/
custom_global_assets_version: 7
localized_local_storage: [Russian])"));
    const PathInfo path("_ui", false);
    EXPECT_TRUE(path.IsHttps(Language::English));
    EXPECT_EQ(path.PathResource(Language::English), "https://example.org/texts/current/english_ui");
    EXPECT_EQ(path.Path(Language::English), "https://example.org/texts/current/DesktopBundles/7/english_ui");
    EXPECT_TRUE(path.IsLocal(Language::Russian));
    EXPECT_EQ(path.PathResource(Language::Russian), "current/russian_ui");
    EXPECT_EQ(path.Path(Language::Russian), "StreamingAssets/DesktopBundles/russian_ui");
}

TEST(AdsInterop, KeepsTheEnabledTypesWithinTheLimitsAndStoresOnlyChanges) {
    using enum AdTypeFlags;
    support::Bench bench;
    std::vector<AdTypeFlags> announced;
    AdsInterop::OnEnabledAdsChanged += Unowned([&](AdTypeFlags ads) { announced.push_back(ads); });
    EXPECT_EQ(AdsInterop::enabledAds(), Everything);
    EXPECT_FALSE(Prefs().HasKey("typesadsavailable"));

    AdsInterop::InitAndGetAd(Small | Interstitial, Small);
    AdsInterop::SetEnabledAds(Everything);
    AdsInterop::SetEnabledAds(None);
    EXPECT_EQ(announced, (std::vector{Small | Interstitial, Small}));
    EXPECT_EQ(Prefs().GetInt("typesadsavailable"), 1);
}

TEST(AdsInterop, HonoursAnOlderVersionsSwitch) {
    support::Bench bench({.stored = {{"AdmobDisabled", "1"}}});
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None), AdTypeFlags::None);
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_FALSE(Prefs().HasKey("AdmobDisabled"));
}

}  // namespace
