/*
 * Lets the automatic child play from the main menu through a day of three tasks with ads switched
 * on, up to the rating question and the map of the next day. A watcher on the trace notes the
 * active scene at each interstitial and checks each banner as it appears. The totals are compared
 * at the end.
 */
#include "ads_devtools/rate_me/rate_me_module.h"
#include "engine/application.h"
#include "framework/state/game_settings.h"
#include "phone.h"
#include "playtest/child/child.h"

namespace {

using namespace KUZ;

TEST(OnAPhone, TheChildPlaysADayPastAdsAndTheRatingQuestion) {
    support::Phone game({.scene = "MainMenu", .age = 2});
    const std::vector day = {Scenes::FindParcelsType1, Scenes::IssuanceOfParcelsType1, Scenes::IssuanceOfParcelsType2};
    // All three lists are the same, so the day's tasks do not depend on which one is used.
    GameSettings::TasksLists().SetValue({day, day, day});
    const SceneNames withoutBanner = {"GameMap", "RateMeScene", "CutScene1_MorningAwake", "IssuanceOfParcelsType1"};
    std::vector<std::string> beforeAds;
    Object watcher;
    const auto watch = [&](const Trace::Entry& entry) {
        if (entry.kind != "ad") return;
        const std::string scene = Stage::Active()->Name();
        if (entry.name == "Interstitial") beforeAds.push_back(scene);
        if (entry.name == "Banner") EXPECT_FALSE(withoutBanner.contains(scene)) << scene;
    };
    Trace::Emitted += {&watcher, watch};

    game.AddPlayer(playtest::Child());
    ASSERT_TRUE(game.RunUntilScene("RateMeScene", 1500)) << Stage::Active()->Name();
    ASSERT_TRUE(game.RunUntilScene("GameMap", 120));
    EXPECT_EQ(GameSettings::DayCount().Value(), 2);

    // One interstitial for each finished task: the interval is 0, so time holds none back.
    EXPECT_EQ(std::ssize(beforeAds), game.TasksEnded());
    for (const std::string& scene : beforeAds) EXPECT_FALSE(scene == "GameMap" || scene.starts_with("CutScene"));
    EXPECT_EQ(game.Shown("Interstitial closed"), game.Shown("Interstitial"));
    EXPECT_EQ(std::ranges::count(game.Traced("scene"), "RateMeScene"), 1);
    EXPECT_EQ(Prefs().GetInt(RateMePlugin::RateMeModule::closed_var), 1);
}

}  // namespace
