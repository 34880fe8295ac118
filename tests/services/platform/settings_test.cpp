/*
 * Checks how settings, environment variables and command-line words shape a game before it plays.
 * Many cases parse a piece of YAML under the name "test settings", hand it to a bench, session or
 * game, and compare the values or the error text that result. One group starts the shipped game
 * from a temporary asset folder with one settings key taken out at a time. The others cover the
 * user's data folder, the paths of language resources and the ad types that are enabled and
 * stored.
 */
#include "services/platform/settings.h"

#include "app/command_line.h"
#include "app/game.h"
#include "engine/application.h"
#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "playtest/child/child.h"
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
namespace fs = std::filesystem;

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The name given to Parse comes back at the front of the error messages, so the texts expected
// below begin with "test settings:" and a line number.
playtest::SessionOptions With(std::string_view settings) {
    playtest::SessionOptions options;
    options.engine.settings.push_back(Data::Parse(settings, "test settings"));
    return options;
}

// Done passes before the settings are read and throws afterwards, because loading them applies
// static_awake_initialization: false. The two checks have to stand on either side of settings().
TEST(Settings, CloseTheStartUpGateOnceTheyAreLoaded) {
    support::Bench bench(With("static_awake_initialization: false"));
    EXPECT_NO_THROW(AwakeStatic::Done(typeid(int)));
    KUZSettings::settings();
    EXPECT_THROW(AwakeStatic::Done(typeid(int)), AwakeStatic::SkipAwakeStatic);
}

// A value of the wrong type or out of its range stops the game before anything shows, saying in which file, on which
// line and under which key it stands, and leaves nothing behind in the temporary folder.
TEST(Settings, AFaultyValueStopsTheGameAndSaysWhere) {
    const std::pair<std::string, const char*> faults[] = {
        {"available_languages: [Klingon]", "1: available_languages: \"Klingon\" is no Language"},
        {"available_languages: []", "1: available_languages: must be"},
        {"audio_groups: 3", "1: audio_groups: expected a list"},
        {"audio_groups: []", "1: audio_groups: must be"},
        {"platform: desktop\n\naudio_groups: ~", "3: audio_groups: must be"},
        {"audio_groups: [{volume_multiplier: 50}, {}, {}]", "1: volume_multiplier: must be"},
        {"audio_groups:\n  - {}\n  - {volume_multiplier: loud}\n  - {}", "3: volume_multiplier: expected a number"},
        {"transition_method: Bogus", "1: transition_method: \"Bogus\" is no"},
        {"transition_duration: .nan", "1: transition_duration: "},
        {"transition_duration: 1e300", "1: transition_duration: "},
        {"transition_duration: -5", "1: transition_duration: must be"},
        {"transition_duration: soon", "1: transition_duration: expected a number"},
        {"transition_duraton: 1", "1: transition_duraton: no such setting"},
        {"developer: maybe", "1: developer: expected true or false"},
        {"ads: {interstitial_interval: -1}", "1: interstitial_interval: must be"},
        {"ads: {local_supply: Plenty}", "1: local_supply: \"Plenty\" is no"},
        {"ads: {test_mode: maybe}", "1: test_mode: expected true or false"},
        {"ads: {colour: red}", "1: colour: AdsSettings has no such field"},
        {"maker: {name: [a, b]}", "1: name: expected a single value"},
        {"hidden_panel_code: open", "1: hidden_panel_code: must be four digits"},
        {"encryption_key: short", "1: encryption_key: must be 32 characters"},
        {"store_hosts: none", "1: store_hosts: expected keys and values"},
        {"custom_global_assets_version: -1", "1: custom_global_assets_version: expected a version number"},
        {"click_btn_sound: NoSuchSound", "1: click_btn_sound: unknown sound \"NoSuchSound\""},
        {"platform: desktop\nclick_btn_sound: ~", "2: click_btn_sound: unknown sound \"\""},
        {"available_languages: [&k English]\n\n\n*k : maybe", "4: English: no such setting"},
        {"ads:\n  formats: " + std::string(100'000, '['), "2: formats: nested too deeply"},
        {"maker:\n  name:\n" + Repeated("  - ", 100'000) + "x", "3: name: nested too deeply"},
    };
    for (const auto& [fault, message] : faults) {
        // A new folder for each fault, so that anything left behind can be put down to that one
        // input.
        const support::TempFolder temporary;
        const support::ScopedVariable folder("TMPDIR", temporary.Path().string());
        EXPECT_THAT([&] { support::Game game({.settings = fault}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::string("test settings:") + message)))
            << fault;
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << fault;
    }
}

// However long the key or value that a message quotes, the message stays a line that can be read.
TEST(Settings, AFaultQuotesAtMostAHundredCharactersOfAKeyOrValue) {
    const std::string key(60'000, 'k');
    const std::pair<std::string, std::string> faults[] = {
        {"available_languages: [&k " + key + "]\n*k : maybe",
         "test settings:2: " + key.substr(0, 100) + "…: no such setting"},
        {"click_btn_sound: " + key, "test settings:1: click_btn_sound: unknown sound \"" + key.substr(0, 100) + "…\""},
    };
    for (const auto& [fault, message] : faults) {
        EXPECT_THAT([&] { support::Game game({.settings = fault}); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    }
}

/// The shipped game with a settings file of the test's own, or none.
class WithSettingsFile {
public:
    static const fs::path& Shipped() {
        static const fs::path file = FindAssetFolder({}) + "/content/resources/ProjectSettings.yaml";
        return file;
    }

    /// The top-level keys of the shipped file, and "ads.KEY" for each of the ads.
    static std::vector<std::string> LeftOutKeys() {
        std::vector<std::string> keys;
        const Data file = Data::Load(Shipped());
        for (const auto& entry : file.Entries()) keys.push_back(entry.key);
        for (const auto& entry : file["ads"].Entries()) keys.push_back("ads." + entry.key);
        return keys;
    }

    /// Writes the shipped file without `key`, or leaves the file out when `key` is empty.
    explicit WithSettingsFile(const std::string& key) {
        const fs::path shipped = FindAssetFolder({});
        // These folders can be linked whole. The parent is made first because creating a link does
        // not create the folders above it; for content/scenes this gives a real content folder,
        // which the resources go into as well. The target is made absolute, since a relative one
        // would be looked up from the link's own folder.
        for (const char* folder : {"art", "fonts", "test_content", "content/scenes"}) {
            fs::create_directories((_folder / folder).parent_path());
            fs::create_directory_symlink(fs::canonical(shipped / folder), _folder / folder);
        }
        // The index reads no folder behind a link, so the resources are linked one by one.
        const fs::path resources = fs::canonical(shipped / "content/resources");
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            // The shipped settings file must not be linked: the case without a file would then
            // still find one, and writing the shortened text could go through the link into the
            // shipped file.
            if (!entry.is_regular_file() || entry.path() == fs::canonical(Shipped())) continue;
            const fs::path link = _folder / "content/resources" / fs::relative(entry.path(), resources);
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }
        if (!key.empty()) WriteFile(_folder / "content/resources/ProjectSettings.yaml", Without(key));
    }

    std::string AssetFolder() const { return _folder.Path().string(); }

private:
    /// The shipped text without the lines of `key`, which is "name" at the top or "section.name" one level down.
    static std::string Without(const std::string& key) {
        // For ads.test_mode the name is test_mode and the indent two spaces; a key without a dot
        // has no indent.
        const auto dot = key.find('.');
        const std::string indent = dot == std::string::npos ? "" : "  ";
        const std::string name = dot == std::string::npos ? key : key.substr(dot + 1);
        std::istringstream shipped(ReadWholeFile(Shipped()).value());
        std::string kept;
        bool skipping = false;
        for (std::string line; std::getline(shipped, line);) {
            // The colon is part of the match, so a key is not taken for a longer one that starts
            // the same way. Deeper-indented lines after it hold its value and go too; the first
            // line that is not deeper ends the gap and is kept.
            if (line.starts_with(indent + name + ":")) {
                skipping = true;
            } else if (skipping && !line.starts_with(indent + " ")) {
                skipping = false;
            }
            if (!skipping) kept += line + "\n";
        }
        // If nothing was removed, the game would run on the full settings and the test would prove
        // nothing.
        EXPECT_NE(kept, ReadWholeFile(Shipped()).value()) << key;
        return kept;
    }

    support::TempFolder _folder;
};

class LeftOut : public testing::TestWithParam<std::string> {};

// A key that the file leaves out takes the value of the game's own, and a game without a settings file starts on those
// alone, saying nothing: the child plays a task either way.
TEST_P(LeftOut, TheGamePlaysOnItsOwnValues) {
    // Declared before the session, so the asset folder is still there when the session is
    // destroyed.
    const WithSettingsFile settings(GetParam());
    playtest::SessionOptions options{app::DefaultOptions()};
    options.engine.assetFolder = settings.AssetFolder();
    support::TestSession game(options);
    game.Start(app::RegisterGame());
    game.AddPlayer(playtest::Child());
    EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 600)) << Stage::Active()->Name();
    EXPECT_THAT(game.Told(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, LeftOut, testing::ValuesIn([] {
                             auto keys = WithSettingsFile::LeftOutKeys();
                             keys.insert(keys.begin(), "");
                             return keys;
                         }()),
                         [](const auto& key) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and no empty ones, so ads.test_mode becomes ads_test_mode
                             // and the empty key gets words of its own.
                             std::string name = key.param.empty() ? "TheWholeFile" : key.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

// The start-up scene only leads on to the first scene.
// The game's own first scene is the settings' scene, not a test's.
TEST(Settings, AFirstSceneThatTheGameDoesNotHaveIsBlamedOnItsLine) {
    const std::string name(500, 'S');
    const std::pair<std::string, std::string> faults[] = {
        {"first_scene_name: NoSuchScene", "test settings:1: first_scene_name: unknown scene \"NoSuchScene\""},
        {"\nfirst_scene_name: " + name,
         "test settings:2: first_scene_name: unknown scene \"" + name.substr(0, 100) + "…\""},
    };
    for (const auto& [fault, message] : faults) {
        // The session itself is built without complaint; the error is expected from registering
        // the game.
        support::TestSession session(With(fault));
        EXPECT_THAT([] { app::RegisterGame(); }, testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    }
    // A first scene set through SetFirstScene is reported under --scene, with no key in the
    // message.
    playtest::SessionOptions options;
    app::SetFirstScene(options.engine, "NoSuchScene");
    support::TestSession session(std::move(options));
    EXPECT_THAT([] { app::RegisterGame(); },
                testing::ThrowsMessage<ContentError>(testing::StrEq("--scene:1: unknown scene \"NoSuchScene\"")));
}

TEST(Settings, TheStartUpSceneCannotBeTheFirst) {
    support::TestSession session(With("first_scene_name: InitScene"));
    EXPECT_THAT([] { app::RegisterGame(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("test settings:1: first_scene_name")));

    EngineOptions options;
    app::CommandLine line("bluvo-post", "", options);
    std::array<std::string, 3> words{"bluvo-post", "--scene", "InitScene"};
    std::array<char*, 3> argv{words[0].data(), words[1].data(), words[2].data()};
    // The function passed in would return 0, so a result of 2 shows that the command line was
    // turned down.
    EXPECT_EQ(line.Run(3, argv.data(), [] { return 0; }), 2);
}

// An empty or relative home would put progress in the root or the working folder.
TEST(UserDataFolder, IsAlwaysAWholePath) {
    // Copied at once, because getpwuid may reuse its storage on the next call.
    const std::string own = getpwuid(getuid())->pw_dir;
    const std::pair<const char*, std::string> homes[] = {
        {"/home/ada", "/home/ada/.local/share/bluvo-post"},
        {"", own + "/.local/share/bluvo-post"},
        {"relative/home", own + "/.local/share/bluvo-post"},
        {"/", own + "/.local/share/bluvo-post"},
    };
    // Both variables are cleared so that the machine's own values do not decide the outcome.
    // XDG_DATA_HOME would win over HOME, as the last check shows.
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
    // Only Russian is listed as local. English gets the remote root, and Path puts DesktopBundles
    // and the version 7 in front of the file name. The Russian paths have neither the web address
    // nor the version.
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

    // The first argument is the most that may be enabled and the second the least. Everything is
    // cut down to Small | Interstitial and None is raised to Small, so three calls make only two
    // announcements.
    AdsInterop::InitAndGetAd(Small | Interstitial, Small);
    AdsInterop::SetEnabledAds(Everything);
    AdsInterop::SetEnabledAds(None);
    EXPECT_EQ(announced, (std::vector{Small | Interstitial, Small}));
    EXPECT_EQ(Prefs().GetInt("typesadsavailable"), 1);
}

TEST(AdsInterop, HonoursAnOlderVersionsSwitch) {
    // The old switch is stored before the first read and gives None, although the limits would
    // allow everything. Choosing a type afterwards removes the old key.
    support::Bench bench({.stored = {{"AdmobDisabled", "1"}}});
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None), AdTypeFlags::None);
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_FALSE(Prefs().HasKey("AdmobDisabled"));
}

}  // namespace
