/*
 * Plays the planet map and the three kinds of level it leads to: pipes, jigsaws and joining dots.
 * One test lets a simulated child complete the whole map, while the others tap, drag or call the
 * controllers directly to reach a single rule. The chosen level is shared state: a tap on the map
 * or Choose sets it, the pipe scene is loaded after that, and a win moves it on. The layout tests
 * turn world bounds into screen boxes and repeat their checks at 4:3, 16:9 and 20:9.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/element.h"
#include "engine/ui/world_text.h"
#include "playtest/child/child.h"
#include "services/scenes/scene_buttons.h"
#include "services/scenes/scene_loader_base.h"
#include "space/levels/dot_picture.h"
#include "space/levels/jigsaw_picture.h"
#include "space/levels/jigsaw_scene.h"
#include "space/levels/map_controller.h"
#include "space/levels/pop_up_task_menu.h"
#include "space/levels/tube_puzzle_controller.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using namespace playtest;

// The parameter is the age of the child who plays; it also serves as the seed.
class LevelsPlaythrough : public testing::TestWithParam<int> {};

TEST_P(LevelsPlaythrough, TheChildCompletesEveryLevelInOrderAndARestartKeepsThem) {
    const support::TempFolder folder;
    int count = 0;
    {
        support::Game game({.scene = "PlanetMap",
                            .age = GetParam(),
                            .seed = static_cast<std::uint64_t>(GetParam()),
                            .dataFolder = folder.Path()});
        count = Find("Levels")->ChildCount();
        game.AddPlayer(Child());
        for (int level = 1; level <= count; ++level) {
            ASSERT_TRUE(game.RunUntil([&] { return MapController::HighestCompleteLevel() >= level; }, 120)) << level;
            // The wait accepts a higher number, so this line is what catches a win that skips a
            // level.
            ASSERT_EQ(MapController::HighestCompleteLevel(), level);
        }
        game.RunFor(3);
        // After the last level there is nothing to go on to, so no next button may exist and the
        // game has to return to the map.
        EXPECT_FALSE(Find("NextButton"));
        EXPECT_TRUE(game.RunUntilScene("PlanetMap", 10));
    }
    // Nobody plays in this second game, so the completed level and its flag can only come from the
    // folder.
    support::Game again({.scene = "PlanetMap", .dataFolder = folder.Path()});
    again.RunFor(1);
    const auto last = FindComponent<MapController>()->LevelsList.at(count - 1);
    EXPECT_TRUE(last->isComplete && IsInSight(last));
    EXPECT_TRUE(last->Owner().ChildAt("flag")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Ages, LevelsPlaythrough, testing::Values(2, 5));

TEST(PlanetMap, ATapOpensAndClosesAnUnlockedLevelButADragOnlyScrolls) {
    support::Game game({.scene = "PlanetMap"});
    game.RunFor(2);
    const auto popUp = FindComponent<PopUpTaskMenu>();
    const auto tap = [&](const char* name) {
        game.Play(Tap(Find(name)));
        game.RunFor(0.5);
        return popUp->isShown;
    };
    // The same tap opens the pop-up and then closes it; level 2 is still locked in a fresh game,
    // so a tap there shows nothing.
    EXPECT_TRUE(tap("1"));
    game.Snap("planet_map_pop_up");
    EXPECT_FALSE(tap("1"));
    EXPECT_FALSE(tap("2"));

    const Vec2 first = ScreenPointOf(Find("1"));
    // The drag starts on a planet, where a tap would open the pop-up. The map has to follow by at
    // least 90 of the 100 pixels, and the pop-up has to stay shut.
    game.Play(Drag(first, first - Vec2(0, 100)));
    game.RunFor(0.1);
    EXPECT_LT(ScreenPointOf(Find("1")).y, first.y - 90);
    EXPECT_FALSE(popUp->isShown);
}

// Opens every level in view, from the map's bottom, middle and top, at 4:3, 16:9 and 20:9.
TEST(PlanetMap, APopUpStaysOnScreenAndClearOfEveryOtherPlanet) {
    const auto screenBox = [](Ref<SceneObject> part) {
        const Bounds world = part->Get<Sprite>()->WorldBounds();
        return Rect{ScreenPointOf(world.min), ScreenPointOf(world.max)};
    };
    for (const int width : {1440, 1920, 2400}) {
        for (const char* complete : {"1", "7", "14"}) {
            SCOPED_TRACE(std::to_string(width) + " wide, " + complete + " complete");
            support::Game game(
                {.scene = "PlanetMap", .stored = {{"CompleteLevel", complete}}, .width = width, .height = 1080});
            game.RunFor(1);
            const Rect screen{{}, Screen::Size()};
            const auto popUp = FindComponent<PopUpTaskMenu>();
            const auto& levels = FindComponent<MapController>()->LevelsList;
            int opened = 0;
            for (const auto& level : levels) {
                // A locked level, or one too near the edge of the screen, cannot be opened by a
                // tap and is passed over.
                if (!level->isUnlocked || !IsInSight(level, 0.1f)) continue;
                game.Play(Tap(level->Owner()));
                game.RunFor(0.5);
                // The pop-up of the previous level is still open when the next is tapped, so this
                // also proves that it moves straight over to the new one.
                ASSERT_TRUE(popUp->isShown && popUp->currButton == level) << level->Owner().name;
                ++opened;
                const Rect card = Find("Card")->Get<Element>()->ScreenRect();
                EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max)) << level->Owner().name;
                for (const auto& other : levels) {
                    if (other == level) continue;
                    for (const char* name : {"image", "badge", "lock"}) {
                        const auto part = other->Owner().ChildAt(name);
                        // A hidden badge or lock still has bounds, but covering it does no harm.
                        if (!part->IsActive()) continue;
                        EXPECT_FALSE(card.Overlaps(screenBox(part)))
                            << level->Owner().name << " covers the " << name << " of " << other->Owner().name;
                    }
                }
            }
            // Guards against a pass in which hardly a level was opened and the checks above had
            // nothing to examine.
            EXPECT_GE(opened, 2);
        }
    }
}

// Wherever the player stands, and in whatever order the levels are opened, each one's play button leads to its
// own game.
TEST(PlanetMap, EveryLevelsPlayButtonLeadsToItsOwnGame) {
    support::Game game({.scene = "PlanetMap", .stored = {{"CompleteLevel", "14"}, {"CurPlanet", "1"}}});
    game.RunFor(1);
    const auto popUp = FindComponent<PopUpTaskMenu>();
    // Plain auto makes a copy, so reversing it leaves the map's own list in order.
    auto levels = FindComponent<MapController>()->LevelsList;
    std::ranges::reverse(levels);
    for (const auto& level : levels) {
        // Calling InitMenu instead of tapping reaches levels that are scrolled out of view as
        // well. A target left over from the level opened before would show up here as the wrong
        // scene.
        popUp->InitMenu(level);
        EXPECT_EQ(popUp->playButton->safeTarget, LevelRecord::SceneOf(level->Record().gameType)) << level->Owner().name;
        popUp->HideMenu(false);
    }
}

TEST(PlanetMap, GoingHomeLeavesNoLevelForTheRocketToLandIn) {
    support::Game game({.scene = "PlanetMap"});
    game.RunFor(2);
    game.Play(Tap(Find("1")));
    game.RunFor(0.5);
    // Without a chosen level at this point, the check at the end would pass without proving
    // anything.
    ASSERT_TRUE(LevelRecord::Chosen());
    game.Play(Tap(Find("MenuButton")));
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 5));
    EXPECT_FALSE(LevelRecord::Chosen());
}

TEST(PipePuzzle, ALevelIsWonOnceAndItsDelayedCallsEndWithTheScene) {
    support::Game game({.scene = "PipePuzzle", .stored = {{"CompleteLevel", "9"}}});
    game.RunFor(3);
    const auto puzzle = FindComponent<TubePuzzleController>();
    // A second win must have no effect: the chosen level moves on by one, not two, and the machine
    // is heard once. The highest completed level stays at the stored 9.
    puzzle->Win();
    puzzle->Win();
    EXPECT_EQ(LevelRecord::Chosen()->levelNumber, puzzle->profile.levelNumber + 1);
    EXPECT_EQ(std::ranges::count(game.Traced("sound"), "ElectricsBGMechanizm"), 1);
    EXPECT_EQ(MapController::HighestCompleteLevel(), 9);

    // The scene is left while the Win sound is still to come, and four seconds later it must not
    // have been played.
    Stage::Load("Blank");
    game.RunFor(4);
    EXPECT_THAT(game.Traced("sound"), testing::Not(testing::Contains("Win")));
}

// Every level with a field, from the narrowest to the widest, at 4:3, 16:9 and 20:9.
TEST(PipePuzzle, TheEndPiecesOfEveryFieldStandClearOfTheMachinesAndTheMachinesInView) {
    for (const int width : {1440, 1920, 2400}) {
        support::Game game({.width = width, .height = 1080});
        MapController::LoadLevelsToBuffer(LevelButton::ChildrenOf(LoadTemplate("Space/Levels")));
        for (const LevelRecord& level : MapController::BufferedLevels()) {
            if (level.gameType != LevelButton::GameTypes::Tubes) continue;
            SCOPED_TRACE(std::to_string(width) + " wide, level " + std::to_string(level.levelNumber));
            // The choice has to be made before the scene is loaded, as it decides which field is
            // laid out there.
            level.Choose();
            Stage::Load("PipePuzzle");
            ASSERT_TRUE(game.RunUntilScene("PipePuzzle", 5));
            game.RunFor(1);
            std::vector<Rect> ends;
            for (const auto& piece : Find("Tubes")->Subtree()) {
                if (piece->name.starts_with("PipeEnd") || piece->name.starts_with("CableEnd")) {
                    ends.push_back(piece->Get<Sprite>()->WorldBounds().XY());
                }
            }
            // Ends are found by the beginnings of their names, so a renamed sprite fails here
            // instead of slipping past the overlap checks.
            ASSERT_EQ(ends.size(), 2);
            const bool petrol = level.tubeType == LevelButton::TubeTypes::Petrol;
            for (const char* machine :
                 petrol ? std::array{"pump_left", "pump_right"} : std::array{"dynamo_left", "dynamo_right"}) {
                const Rect body = Find(machine)->Get<Sprite>()->WorldBounds().XY();
                for (const Rect& end : ends) EXPECT_FALSE(end.Overlaps(body)) << machine;
                EXPECT_TRUE(IsOnScreen(ScreenPointOf(Vec3(body.min, 0))) &&
                            IsOnScreen(ScreenPointOf(Vec3(body.max, 0))))
                    << machine;
            }
            // A blank scene comes between two levels, so that the next wait for PipePuzzle cannot
            // be met by the one just examined.
            Stage::Load("Blank");
            ASSERT_TRUE(game.RunUntilScene("Blank", 5));
        }
    }
}

TEST(Jigsaw, TheBoardAndTheTrayKeepClearOfTheSidesAndTheCornerButton) {
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        support::Game game({.scene = "Jigsaw", .width = width, .height = 1080});
        game.RunFor(0.5);
        const Rect button = Find("MenuButton")->Get<Element>()->ScreenRect();
        // The margin is a share of the height, 54 pixels at 1080, and so stays the same at all
        // three widths.
        const float room = 0.05f * Screen::Size().y;
        for (const char* name : {"board", "tray"}) {
            const Bounds world = Find(name)->Get<Sprite>()->WorldBounds();
            const Rect part{ScreenPointOf(world.min), ScreenPointOf(world.max)};
            EXPECT_TRUE(IsOnScreen(part.min) && IsOnScreen(part.max)) << name;
            EXPECT_GE(part.min.x, room) << name;
            EXPECT_LE(part.max.x, Screen::Size().x - room) << name;
            EXPECT_FALSE(part.Overlaps(button)) << name;
        }
    }
}

// Every jigsaw at 4:3, 16:9 and 20:9: the pieces that wait in the tray lie inside it, and the tray stands apart from
// the board and clear of the top and bottom edges.
TEST(Jigsaw, EveryJigsawRestsItsPiecesInsideTheTrayWhichStandsApartFromTheBoard) {
    const auto screenBox = [](Ref<SceneObject> part) {
        const Bounds world = part->Get<Sprite>()->WorldBounds();
        return Rect{ScreenPointOf(world.min), ScreenPointOf(world.max)};
    };
    for (const int width : {1440, 1920, 2400}) {
        support::Game game({.scene = "Jigsaw", .width = width, .height = 1080});
        game.RunFor(0.5);
        const float room = 0.05f * Screen::Size().y;
        const Rect board = screenBox(Find("board"));
        const Rect tray = screenBox(Find("tray"));
        EXPECT_GE(tray.min.x - board.max.x, room) << width << " wide";
        EXPECT_GE(tray.min.y, room) << width << " wide";
        EXPECT_LE(tray.max.y, Screen::Size().y - room) << width << " wide";

        const auto scene = FindComponent<PuzzleSceneController>();
        for (const char* name : {"Rocket", "Satelite", "MoonWalker", "Antena", "BlueShuttle", "WhiteShuttle",
                                 "Astronaut", "Teleskop", "NLO", "NLOpink", "Robot"}) {
            SCOPED_TRACE(std::to_string(width) + " wide, " + name);
            ::Destroy(scene->currentPuzzle);
            // The picture is swapped by hand, which lets one running scene show all eleven jigsaws
            // in turn.
            scene->currentPuzzle = Instantiate(LoadTemplate(std::string("Space/Jigsaws/") + name));
            game.RunFor(4);
            int waiting = 0;
            for (const auto& piece : scene->currentPuzzle->GetInChildren<PuzzleController>()->pieces) {
                // Only pieces with a working collider are waiting to be picked up; the rest need
                // not lie in the tray. The count below makes sure that at least two were measured.
                if (!piece->Get<Collider>()->IsEnabled()) continue;
                ++waiting;
                const Rect box = screenBox(piece->Owner());
                EXPECT_TRUE(tray.Contains(box.min) && tray.Contains(box.max)) << piece->Owner().name;
            }
            EXPECT_GE(waiting, 2);
        }
    }
}

TEST(Jigsaw, OnlyAPieceWithASlotCanBePickedAndAMissedOneGoesBack) {
    support::Game game({.scene = "Jigsaw"});
    game.RunFor(1.2);
    const auto picture = FindComponent<PuzzleController>();
    // Taps near the edge of the screen and steps once before counting, so the count also shows
    // that such a tap releases no piece too early: none at 1.2 s, two after 2 s more.
    const auto pickable = [&] {
        game.Play(TapAt({640, 10}));
        game.Step();
        return std::ranges::count_if(picture->pieces, [](const Ref<PuzzleItemController>& piece) {
            return piece->Get<Collider>()->IsEnabled();
        });
    };
    EXPECT_EQ(pickable(), 0);
    game.RunFor(2);
    EXPECT_EQ(pickable(), 2);

    const auto piece = picture->pieces.front();
    // The piece is let go away from its slot, so it has to return to its placeholder and must not
    // count as completed.
    game.Play(Drag(ScreenPointOf(piece), {1250, 360}));
    game.RunFor(1);
    EXPECT_CLOSE(piece->Owner().Position(), piece->placeholder->Position(), 0.01f);
    EXPECT_EQ(picture->completedPieces, 0);
}

TEST(DotConnecting, TheRingIsJoinedEitherWayRoundAndStrayTouchesChangeNothing) {
    for (const int step : {1, -1}) {
        support::Game game({.scene = "DotConnecting"});
        game.RunFor(2);
        const auto ring = FindComponent<EnCircleController>();
        const auto points = ring->allPoints;
        const int count = static_cast<int>(points.size());
        // Both directions begin at the last point of the list. With 8 points, n = 0 gives 15 % 8 =
        // 7; n = 1 gives 0 going forwards and 6 going backwards. Starting from twice the count
        // keeps the sum from going negative, which % would turn into a bad index.
        const auto nth = [&](int n) { return points[(2 * count - 1 + n * step) % count]; };
        for (int n = 0; n < count; ++n) {
            game.Play(Tap(nth(n)));
            // A tap on the point after the next must be ignored. The last two turns leave it out,
            // since n + 2 would wrap round to points already joined.
            if (n + 2 < count) game.Play(Tap(nth(n + 2)));
            EXPECT_EQ(ring->completeIndex, n + 1);
            EXPECT_EQ(nth(n)->text->text, fmt::format("\t{}", n + 1));
        }
        // With all the points numbered, a second tap on the first closes the ring; its label must
        // stay "1", and the win follows within four seconds.
        game.Play(Tap(nth(0)));
        EXPECT_EQ(nth(0)->text->text, "\t1");
        EXPECT_TRUE(game.RunUntil([] { return FindComponent<LevelGame>()->IsWon(); }, 4));
    }
}

}  // namespace
