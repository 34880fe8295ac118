/*
 * Checks how a message string turns into typed fields, what a phone sends at its start and on a
 * scene change, and that a desktop sends nothing. Messages are observed through the game's
 * analytics trace and through handlers on the service's events.
 */
#include <gmock/gmock.h>

#include "engine/platform/analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_loader_base.h"
#include "support/game.h"

using namespace KUZ;
using testing::ElementsAre;

namespace {

TEST(Analytics, TypesTheFieldsOfAMessage) {
    const AnalyticsManager::Fields expected = {
        {"message", "a"}, {"Day", 12}, {"Speed", 1.5f}, {"Score", "-3"}, {"Big", "99999999999"}, {"v", "1.0.3"},
    };
    // Pieces without a value go under message, where a replaces z, and a third part such as the 4
    // is dropped. Negative numbers and those too big for an int stay text.
    EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss("z;a:;;Day:12:4;Speed: 1.5 ;Score:-3;Big:99999999999;v:1.0.3"),
              expected);
}

TEST(Analytics, ReachesBothServicesOnAPhone) {
    std::vector<std::string> screens;
    AnalyticsParameters sent;
    support::Game game({.settings = "platform: android"});
    EXPECT_THAT(game.Traced("analytics"), testing::IsSupersetOf({"engine/StartApplication", "service/StartApplication",
                                                                 "engine/LogScreen", "service/screen"}));
    // The handlers write to locals declared before the game, which therefore outlive it.
    AnalyticsService::ScreenSet += Unowned([&](const std::string& name, const auto&) { screens.push_back(name); });
    AnalyticsService::EventLogged += Unowned([&](const auto&, const AnalyticsParameters& given) { sent = given; });

    *AnalyticsManager::game_mode = 2;
    SceneLoaderBase::SwitchViaEmpty("Second");
    game.RunFor(2);
    // The name carries the game mode, and passing through the empty scene adds no entry.
    EXPECT_THAT(screens, ElementsAre("Second_2"));
    AnalyticsManager::LogEvent(AnalyticsEvents::LevelComplete, "Day:3");
    EXPECT_EQ(sent, (AnalyticsParameters{{"Day", 3}}));
}

TEST(Analytics, SendsNothingFromADesktopButStillRefusesABadName) {
    support::Game game;
    AnalyticsManager::Log(std::string(40, 'a'));
    // The limit is 40 characters, so only this second name causes the error.
    AnalyticsManager::Log(std::string(41, 'a'));
    EXPECT_EQ(game.TakeErrors().size(), 1U);
    EXPECT_THAT(game.Traced("analytics"), testing::IsEmpty());
}

}  // namespace
