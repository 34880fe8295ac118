#include "services/platform/settings.h"

#include "app/command_line.h"
#include "app/game.h"
#include "engine/application.h"
#include "services/core/awake_static.h"
#include "services/platform/ads_interop.h"
#include "support/bench.h"
#include "support/environment.h"
#include "support/game.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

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

// A value of the wrong type or out of its range stops the game before anything shows, saying where it stands, and
// leaves nothing behind in the temporary folder.
TEST(Settings, AFaultyValueStopsTheGameAndSaysWhere) {
    const char* faults[] = {
        "available_languages: [Klingon]",
        "available_languages: []",
        "audio_groups: 3",
        "audio_groups: []",
        "audio_groups: [{volume_multiplier: 50}, {}, {}]",
        "transition_method: Bogus",
        "transition_duration: .nan",
        "transition_duration: 1e300",
        "transition_duration: -5",
        "transition_duration: 1000000",
        "ads: {interstitial_interval: -1}",
        "ads: {local_supply: Plenty}",
        "hidden_panel_code: open",
        "encryption_key: short",
        "store_hosts: none",
    };
    for (const char* fault : faults) {
        const support::TempFolder temporary;
        const support::ScopedVariable folder("TMPDIR", temporary.Path().string());
        EXPECT_THAT([&] { support::Game game({.settings = fault}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("test settings:1: ")))
            << fault;
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << fault;
    }
}

// The start-up scene only leads on to the first scene.
TEST(Settings, TheStartUpSceneCannotBeTheFirst) {
    support::TestSession session(With("first_scene_name: InitScene"));
    EXPECT_THAT([] { app::RegisterGame(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("test settings:1: first_scene_name")));

    EngineOptions options;
    app::CommandLine line("bluvo-post", "", options);
    std::array<std::string, 3> words{"bluvo-post", "--scene", "InitScene"};
    std::array<char*, 3> argv{words[0].data(), words[1].data(), words[2].data()};
    EXPECT_EQ(line.Run(3, argv.data(), [] { return 0; }), 2);
}

// An empty or relative home would put progress in the root or the working folder.
TEST(UserDataFolder, IsAlwaysAWholePath) {
    const std::string own = getpwuid(getuid())->pw_dir;
    const std::pair<const char*, std::string> homes[] = {
        {"/home/ada", "/home/ada/.local/share/bluvo-post"},
        {"", own + "/.local/share/bluvo-post"},
        {"relative/home", own + "/.local/share/bluvo-post"},
        {"/", own + "/.local/share/bluvo-post"},
    };
    const support::ScopedVariable data("XDG_DATA_HOME", std::nullopt);
    const support::ScopedVariable home("HOME", std::nullopt);
    for (const auto& [path, folder] : homes) {
        home.Set(path);
        EXPECT_EQ(app::UserDataFolder(), folder) << path;
    }
    data.Set("/data");
    EXPECT_EQ(app::UserDataFolder(), "/data/bluvo-post");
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
