/*
 * Follows the rocket's journey from the map through the flight and its two cut scenes, then tests
 * the sorting of sprites on its own. The tests start a scene directly with stored values, let time
 * run and read the scene objects by name. InsideTheView gives both cut scene tests their measure
 * of whether a picture is cut off. Those tests sample it every 0.1 s while their scene is the
 * active one.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "playtest/child/child.h"
#include "space/flight/flight_controller.h"
#include "space/flight/layer_controller.h"
#include "space/flight/rocket.h"
#include "support/game.h"

namespace {

TEST(Flight, TheChildFliesFromTheMapAndBackPastThirtySetsOfPlanets) {
    support::Game game({.scene = "GameMap", .stored = {{"DayCount", "2"}, {"CoinsCount", "100"}}});
    int sets = 0, coins = 0, hits = 0;
    FlightController::PassedObstacleEvent += Unowned([&] { ++sets; });
    RocketController::CollectCoinEvent += Unowned([&] { ++coins; });
    RocketController::PlanetHitEvent += Unowned([&] { ++hits; });
    game.AddPlayer(playtest::Child());
    ASSERT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 120));
    EXPECT_THAT(game.Traced("scene"), testing::ElementsAre("InitScene", "GameMap", "FlightCutSceneBefore", "Flight",
                                                           "FlightCutScene", "CutScene3_TimeOfDay"));
    EXPECT_EQ(game.TasksEnded(), 1);
    EXPECT_EQ(sets, 30);
    EXPECT_GT(coins, 0);
    EXPECT_GT(hits, 0);
    // A coin adds one and a planet hit takes one away: 100 at the start, 12 coins and 5 hits would
    // leave 107.
    EXPECT_EQ(Prefs().GetInt("CoinsCount"), 100 + coins - hits);
    EXPECT_TRUE(game.RunUntilScene("GameMap", 20));
}

TEST(Flight, AnyStoredPlanetLaunchesAndAFingerAtTheEdgeKeepsTheRocketInView) {
    for (const char* planet : {"10", "2", "-7"}) {
        support::Game game({.scene = "Flight", .stored = {{"CurrentPlanet", planet}}});
        game.RunFor(7);
        // The finger stays down at the left edge of the screen, yet the rocket must stop half a
        // unit inside the view.
        playtest::Press({0, 300});
        game.RunFor(2);
        EXPECT_NEAR(Find("Rocket")->Position().x, Camera::Main()->View().min.x + 0.5f, 1e-3f) << planet;
        EXPECT_GT(Find("Fill")->Get<Image>()->fillAmount, 0);
    }
}

TEST(Flight, LeavingBeforeLiftOffCallsNothingLater) {
    support::Game game({.scene = "Flight"});
    Stage::Load("Blank");
    // Ten seconds outlast the seven that the launch test above waits, so a lift-off call that
    // survived the change of scene would be heard.
    game.RunFor(10);
    EXPECT_THAT(game.Traced("sound"), testing::Not(testing::Contains("LiftOff")));
}

// How far a picture stands inside the camera's view at its nearest side; below zero, it is cut off.
float InsideTheView(const char* name) {
    const Rect world = Find(name)->Get<Sprite>()->WorldBounds().XY();
    const Rect view = Camera::Main()->View();
    // The smallest of the four gaps decides. With a view from -5 to 5 and a picture from -4 to 4.5
    // across, the sides give 1 and 0.5, so the result is at most 0.5.
    return std::min(
        {world.min.x - view.min.x, view.max.x - world.max.x, world.min.y - view.min.y, view.max.y - world.max.y});
}

// Tavi walks to the rocket, so the lead-in ends with it whole in view at 4:3, 16:9 and 20:9 alike.
TEST(FlightCutSceneBefore, EndsWithTheRocketWholeInView) {
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        support::Game game({.scene = "FlightCutSceneBefore", .width = width, .height = 1080});
        ASSERT_TRUE(game.RunUntilScene("FlightCutSceneBefore", 2));
        std::vector<float> margins;
        // The cap of 400 samples, 40 s of play, ends the loop if the scene never gives way to the
        // next.
        while (Stage::Active()->Name() == "FlightCutSceneBefore" && margins.size() < 400) {
            margins.push_back(InsideTheView("rocket"));
            game.RunFor(0.1);
        }
        // Taking the last five samples below needs at least that many. Only they are judged, so
        // the rocket may be partly out of view earlier in the scene.
        ASSERT_GT(margins.size(), 5U);
        EXPECT_THAT(std::vector(margins.end() - 5, margins.end()), testing::Each(testing::Ge(0)));
    }
}

// The hand-over is played beside the rocket and what it brought, and neither is ever cut off.
TEST(FlightCutScene, KeepsTheRocketWholeInViewFromTheFirstFrame) {
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        support::Game game({.scene = "FlightCutScene", .width = width, .height = 1080});
        ASSERT_TRUE(game.RunUntilScene("FlightCutScene", 2));
        for (int step = 0; step < 400 && Stage::Active()->Name() == "FlightCutScene"; ++step) {
            for (const char* name : {"rocket", "parcel_stack/bottom"}) {
                ASSERT_GE(InsideTheView(name), 0) << name << " at " << step * 0.1 << " s";
            }
            game.RunFor(0.1);
        }
    }
}

TEST(LayerController, DrawsLowerWorkersInFrontAndNestedOnesJustBeforeTheirParent) {
    support::Game game;
    game.Build(R"(
      - {name: low, position: [0, -2], Sprite: {order: 1}, LayerWorker: {}}
      - name: high
        position: [0, 2]
        Sprite: {order: 2}
        LayerWorker: {}
        children: [{name: hat, position: [0, 1], Sprite: {order: 3}, LayerWorker: {}}]
      - {name: fixed, Sprite: {order: 304}, LayerWorker: {ignore: true}, FlightSorterDown: {}}
      - {name: sorter, LayerController: {}}
    )");
    const auto orders = [] {
        std::vector<int> all;
        for (const char* name : {"high", "hat", "low", "fixed"}) all.push_back(Find(name)->Get<Sprite>()->order);
        return all;
    };
    // Orders become rank times 1000 plus the sprite's own order: high is 0 + 2, its child hat 1000
    // + 3, low 2000 + 1. Once low has moved above high, it takes rank 0 and the other two move up
    // by one, giving 1, 1002 and 2003. The ignored worker keeps its 4 through the re-sort.
    game.RunFor(0.1);
    EXPECT_THAT(orders(), testing::ElementsAre(2, 1003, 2001, 4));
    Find("low")->MoveBy({0, 10});
    game.RunFor(0.5);
    EXPECT_THAT(orders(), testing::ElementsAre(1002, 2003, 1, 4));
}

}  // namespace
