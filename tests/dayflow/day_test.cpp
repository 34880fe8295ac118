/*
 * Checks how the game moves from scene to scene over a day: the map offers a planned task, the end
 * of a task advances the plan and the clock, and cut scenes lead back to the map. The tests drive
 * this with taps, a simulated child or direct calls, then compare the traced scenes with the
 * stored settings. Plan and clock live in GameSettings and outlast a scene change, so a test sets
 * them before it loads the map. Most waits carry a time limit, and Settle has to pass before a tap
 * counts.
 */
#include <gmock/gmock.h>

#include <set>

#include "dayflow/day_cycle/calendar_ui.h"
#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/flow/screen_darker.h"
#include "dayflow/map/day_plan.h"
#include "dayflow/map/flight_map_item.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "framework/root/game_manager.h"
#include "framework/state/game_settings.h"
#include "playtest/child/child.h"
#include "services/audio/audio_controller.h"
#include "services/scenes/scene_loader.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using KUZ::Scenes;
using playtest::Tap;
using support::Game;
using Names = std::vector<std::string>;

/// A new scene takes no taps until it has faded in.
constexpr double Settle = 1.2;

// Stored settings that hold a plan with a single task. The bracketed keys go from the lists to one
// list to its first entry, and the tests that begin with this plan expect FindParcelsType1 to come
// next.
const std::vector<std::pair<std::string, std::string>> ShelvesNext = {
    {"TasksLists", "1"}, {"TasksLists [0]", "1"}, {"TasksLists [0] [0]", "9"}};

// Flattens the two indices into one place, with three tasks to a list: list 1, task 2 gives 1 * 3
// + 2 = 5.
int PlaceInPlan() {
    return GameSettings::TasksListIndex().Value() * 3 + GameSettings::TaskIndex().Value();
}

// Notes the length of the scene trace first and returns just the names added after it, ending with
// GameMap. Call it after the action that starts the journey but before running the game, or the
// first scenes are cut from the result.
Names ScenesUntilTheMap(Game& game) {
    const auto before = std::ssize(game.Traced("scene"));
    EXPECT_TRUE(game.RunUntilScene("GameMap", 60));
    return {game.Traced("scene").begin() + before, game.Traced("scene").end()};
}

/// Leaves the map for a bare scene, in the place of a task.
void EnterTask(Game& game) {
    game.RunFor(Settle);
    // Stops the map's own flow before the loader takes over, so the switch to Blank is the one
    // that counts.
    ScenesFSM::ForceStopScene();
    KUZ::SceneLoaderBase::SwitchToScene("Blank");
    ASSERT_TRUE(game.RunUntilScene("Blank", 5));
}

// Searches the whole trace the game holds, not just the latest scene, so a false result covers the
// earlier scenes too.
bool HasPlayed(Game& game, const std::string& sound) {
    return std::ranges::count(game.Traced("sound"), sound) > 0;
}

TEST(DayPlan, OffersEveryTaskOnceInTheOrderOfADayAndThenDrawsAnew) {
    Game game;
    DayPlan::Generate();
    const std::set parcelGames{Scenes::FindParcelsType1, Scenes::FindParcelsType2, Scenes::FindParcelsType3Outside,
                               Scenes::FindParcelsType4};
    const std::set deliveries{Scenes::CallConsumer, Scenes::QuadcopterDelivery2, Scenes::QuadcopterDelivery3,
                              Scenes::MopedDelivery};
    std::set<Scenes> offered;
    // Twelve places are four lists of three. Places 0, 3, 6 and 9 must be parcel games and 2, 5, 8
    // and 11 deliveries, which leaves the middle place of each list for the other tasks.
    for (int place = 0; place < 12; ++place) {
        ASSERT_EQ(PlaceInPlan(), place);
        const Scenes task = DayPlan::NextTask().value();
        EXPECT_EQ(parcelGames.contains(task), place % 3 == 0);
        EXPECT_EQ(deliveries.contains(task), place % 3 == 2);
        offered.insert(task);
        DayPlan::Advance();
    }
    // A set drops duplicates, so twelve entries mean that no task was offered twice. The twelfth
    // Advance went past the end, which sends the place back to 0 and draws the second plan.
    EXPECT_EQ(offered.size(), 12u);
    EXPECT_EQ(PlaceInPlan(), 0);
    EXPECT_EQ(GameSettings::TasksListsGenerationCount().Value(), 2);
}

TEST(DayPlan, ResumesAfterQuitting) {
    const support::TempFolder folder;
    Scenes next{};
    {
        Game game({.scene = "GameMap", .dataFolder = folder.Path()});
        EnterTask(game);
        GameMapScene::TransitHereAfterEndOfTask();
        EXPECT_EQ(ScenesUntilTheMap(game), (Names{"CutScene3_TimeOfDay", "GameMap"}));
        next = DayPlan::NextTask().value();
    }
    // This game names its own seed, so agreement with next should come from the stored plan and
    // not from repeating the same random draw.
    Game game({.scene = "GameMap", .seed = 2, .dataFolder = folder.Path()});
    EXPECT_EQ(DayPlan::NextTask(), next);
    EXPECT_EQ(PlaceInPlan(), 1);
    EXPECT_EQ(GameSettings::CurTime().Value(), TimeOfDay::Day);
    EXPECT_EQ(GameSettings::allowedTasks().Count(), 2);
}

// A crash or a power cut after a task costs nothing of it: the plan and the clock are on the disk by the next frame.
TEST(DayPlan, ReachesTheDiskAsSoonAsATaskEnds) {
    const support::TempFolder folder;
    Game game({.scene = "GameMap", .dataFolder = folder.Path()});
    EnterTask(game);
    GameMapScene::TransitHereAfterEndOfTask();
    game.Step();
    // Opens a second Store on the folder while the game is still running, so the value is read
    // from disk and not from the game's memory.
    EXPECT_EQ(Store(folder.Path() / "store").GetInt("TaskIndex"), 1);
    ASSERT_TRUE(game.RunUntilScene("GameMap", 60));
    EXPECT_EQ(Store(folder.Path() / "store").GetInt("TimeOfDay"), static_cast<int>(TimeOfDay::Day));
}

TEST(DayPlan, IsDrawnAnewWhenTheStoredOneLeadsNowhere) {
    // Three ways to spoil a plan: a task index one past the last valid 2, a negative list index,
    // and a task number that stands for no scene.
    for (const auto& [key, value] : {std::pair{"TaskIndex", 3}, {"TasksListIndex", -1}, {"TasksLists [0] [0]", 99}}) {
        Game game;
        DayPlan::Generate();
        Prefs().SetInt(key, value);
        ScenesFSM::LoadScene(Scenes::GameMap);
        ScenesUntilTheMap(game);
        // Generate made the first plan, so a count of 2 means that loading the map threw the
        // spoiled one away and drew exactly one more.
        EXPECT_EQ(GameSettings::TasksListsGenerationCount().Value(), 2) << key;
    }
}

TEST(EndOfTask, CountsOnceWhateverEndsItAgain) {
    Game game({.scene = "GameMap"});
    EnterTask(game);
    Instantiate(LoadTemplate("Prefabs/ReturnButton"));
    // The scene is still fading in, so the loader is busy.
    GameMapScene::TransitHereAfterEndOfTask();
    GameMapScene::TransitHereAfterEndOfTask();
    game.RunFor(0.3);
    // Calls the handler directly because a tap would be ignored: 0.3 seconds is well short of
    // Settle.
    Find("Return")->Get<Button>()->onClick();
    GameMapScene::TransitHereAfterEndOfTask();

    // Four attempts to end the task must leave one trip through the cut scene, one step in the
    // plan and one traced task.
    EXPECT_EQ(ScenesUntilTheMap(game), (Names{"CutScene3_TimeOfDay", "GameMap"}));
    EXPECT_EQ(PlaceInPlan(), 1);
    EXPECT_EQ(game.Traced("task"), Names{"Blank"});
}

TEST(ReturnButton, LeavesThroughTheLoaderAloneAndAdvancesOnceHoweverOftenItIsTapped) {
    Game game({.scene = "GameMap"});
    EnterTask(game);
    Instantiate(LoadTemplate("Prefabs/ReturnButton"));
    bool ranOn = false;
    // The flag arrives as a parameter, which a coroutine copies into its frame. A capture would
    // belong to the lambda object and be valid only as long as that object lives.
    const auto scenario = [](bool* flag) -> Routine {
        co_await Seconds(Settle + 0.4f);
        *flag = true;
    };
    // The scenario needs Settle + 0.4 seconds and the first tap comes at about Settle, so the flag
    // is set only if the controller goes on running after the button was pressed.
    ScenesFSM::CurrentSceneController()->Start(scenario(&ranOn));
    game.RunFor(Settle);
    game.Play(Tap(Find("Return")));
    game.Play(Tap(Find("Return")));

    // The button goes straight back to the map; unlike the normal end of a task, no time-of-day
    // cut scene comes between.
    EXPECT_EQ(ScenesUntilTheMap(game), Names{"GameMap"});
    EXPECT_EQ(PlaceInPlan(), 1);
    EXPECT_TRUE(ranOn) << "the scenario controller was released";
}

TEST(ReturnButton, AdvancesTwiceAndShowsTheCutSceneWhenItHoldsTheMapsStep) {
    Game game({.scene = "GameMap"});
    // The button is made on the map and has to survive the move to the next scene, where it is
    // tapped.
    Instantiate(LoadTemplate("Prefabs/ReturnButton"))->KeepAcrossScenes();
    CanvasUIReturn::instance()->forseSceneLoad = true;
    game.RunFor(Settle);
    // Leaves through the map's own choice handler instead of a plain scene load, so the map's step
    // is in place when Return is tapped. MainMenu merely stands in for a task here.
    ScenesFSM::CurrentSceneController().As<GameMapScene>()->OnSelectedLoadScene(Scenes::MainMenu);
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 5));
    game.RunFor(Settle);
    game.Play(Tap(Find("Return")));
    // The map's step is already on its way to the cut-scene, so the loader turns the forced switch down.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("There is still a transition")));

    EXPECT_EQ(ScenesUntilTheMap(game), (Names{"CutScene3_TimeOfDay", "GameMap"}));
    // The plan moves two places for one tap although a single task is reported as ended. The click
    // event must be empty afterwards, or the map's step would run again at the next return.
    EXPECT_EQ(PlaceInPlan(), 2);
    EXPECT_EQ(game.TasksEnded(), 1);
    EXPECT_FALSE(CanvasUIReturn::instance()->OnReturnButtonClickEvent);
}

TEST(DayCycle, AnEveningLeadsToTheNextMorningWithAnArrivalOnlyOnceARun) {
    Game game;
    // The first round includes the arrival at work. It is erased at the end of that round, so the
    // second round expects the shorter journey.
    Names expected{"CutScene4_EveningGoHome", "CutScene3_TimeOfDay", "CutScene1_MorningAwake",
                   "CutScene2_MorningCameToWork", "GameMap"};
    for (const int day : {2, 3}) {
        // Evening is set by hand so that the end of the task leads into the night; the clock must
        // read Morning again once the map is reached.
        GameSettings::CurTime().SetValue(TimeOfDay::Evening);
        GameMapScene::TransitHereAfterEndOfTask();
        EXPECT_EQ(ScenesUntilTheMap(game), expected);
        EXPECT_EQ(GameSettings::DayCount().Value(), day);
        EXPECT_EQ(GameSettings::CurTime().Value(), TimeOfDay::Morning);
        EXPECT_EQ(Prefs().GetInt("AllowPurchaseAndRateMe"), 1);
        EXPECT_TRUE(HasPlayed(game, "zq-2"));
        // This sound belongs to the second round only, so it must still be missing from the trace
        // when day 2 begins.
        EXPECT_EQ(HasPlayed(game, "zq-3"), day == 3);
        EXPECT_FALSE(AudioController::IsSoundPlaying("zvuki-prirody-zvuk-sverchka 2"));
        std::erase(expected, "CutScene2_MorningCameToWork");
        // Leaves the map again, so the next round also starts from a bare scene.
        EnterTask(game);
    }
}

TEST(DayCycle, TheChildPlaysFromTheMenuThroughAnEveningTaskToDayTwo) {
    for (const int age : {2, 5}) {
        auto stored = ShelvesNext;
        // Adds the evening to the one-task plan, so finishing that task is enough to bring the
        // night and day 2.
        stored.emplace_back("TimeOfDay", "2");
        Game game({.scene = "MainMenu", .age = age, .stored = stored});
        game.AddPlayer(playtest::Child());
        ASSERT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 300));
        ASSERT_TRUE(game.RunUntilScene("GameMap", 60));
        EXPECT_EQ(GameSettings::DayCount().Value(), 2);
        // On day 2 the rocket's place on the map is lit, which marks it as open.
        EXPECT_TRUE(Find("Place_FlightCutSceneBefore")->FindInSubtree("light")->IsActive());
    }
}

TEST(DayCycle, OneSkipMakesTheRestFastAndSilent) {
    Game game({.scene = "CutScene4_EveningGoHome", .stored = {{"TimeOfDay", "2"}, {"DayCount", "9"}}});
    game.RunFor(Settle);
    game.Play(Tap(Find("SkipButton")));
    // One tap must end the evening scene within 1.5 seconds. The button is not touched again, so
    // the later limits hold only if the skip carries over to the scenes that follow.
    ASSERT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 1.5));
    ASSERT_TRUE(game.RunUntil([] { return bool(Find("Page2")); }, 2));
    // The calendar turns from the day that ends to the one that begins, so a stored count of 9
    // gives pages 9 and 10.
    EXPECT_EQ(FindComponent<CalendarUI>()->DayPage1, 9);
    EXPECT_EQ(FindComponent<CalendarUI>()->DayPage2, 10);

    EXPECT_TRUE(game.RunUntilScene("GameMap", 10));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(HasPlayed(game, "zq-2") || HasPlayed(game, "zq-4"));
    EXPECT_FALSE(Find("SkipButton"));
}

TEST(DayCycle, AHurriedCutSceneThatIsLeftFromOutsideGivesTimeBack) {
    Game game({.scene = "CutScene4_EveningGoHome", .stored = {{"isSkip", "1"}}});
    // The stored skip flag speeds time up from the start, without a tap.
    ASSERT_EQ(Time::Scale(), 3);
    // Leaves from outside, so the cut scene does not reach its own end. The normal scale must come
    // back on this path too, or the map would run three times too fast.
    ScenesFSM::LoadScene(Scenes::GameMap);
    ScenesUntilTheMap(game);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(SceneController, WithNoSceneToGoToShowsANoticeAndStays) {
    Game game({.scene = "MainMenu"});
    ScenesFSM::CurrentSceneController()->LoadNextScene(Scenes::EmptySceneMode);
    game.RunFor(3);
    EXPECT_EQ(Stage::Active()->Name(), "MainMenu");
    // The notice is looked up as a sprite beneath the camera's object, so it stays in view
    // wherever the camera is.
    EXPECT_EQ(Camera::Main()->Owner().GetInChildren<Sprite>()->Owner().Position().z, 1);
}

TEST(Map, StartsTheNextTaskFiveSecondsAfterTheLastTouchButNoLockedOne) {
    Game game({.scene = "GameMap", .stored = ShelvesNext});
    game.RunFor(5);
    const auto places = Find("Places")->Children();
    // A place is locked when its light is off. It also has to be in sight, or the tap could not
    // land on it.
    const auto locked = std::ranges::find_if(places, [](const Ref<SceneObject>& place) {
        return playtest::IsInSight(place, 0.1f) && !place->FindInSubtree("light")->IsActive();
    });
    ASSERT_NE(locked, places.end());
    game.Play(Tap(*locked));
    // By now 9.5 seconds have passed since the start but only 4.5 since the tap, so the map is
    // still waiting only because touching even a locked place restarts the count. The start then
    // falls within the next two seconds.
    game.RunFor(4.5);
    EXPECT_FALSE(ScenesFSM::IsLeavingScene());
    EXPECT_TRUE(game.RunUntilScene("FindParcelsType1", 2));
}

TEST(Map, StartsTheRocketByItselfOnTheSecondDay) {
    Game game({.stored = {{"DayCount", "2"}}});
    DayPlan::Generate();
    // Moves on to the second list by hand, to agree with the stored day count of 2.
    GameSettings::TasksListIndex().SetValue(1);
    ScenesFSM::LoadScene(Scenes::GameMap);
    game.AddPlayer(playtest::Child());
    EXPECT_TRUE(game.RunUntil([] { return KUZ::SceneLoader::GetTargetSceneName() == "FlightCutSceneBefore"; }, 10));
    // The flight goes in front of the planned task without using it up: the plan still offers the
    // same task, and the flight item holds it as the scene to follow.
    EXPECT_EQ(*FlightMapItem::mustBeNextScene, DayPlan::NextTask());
}

TEST(Map, TheResetKeyIsTheDevelopersAlone) {
    for (const bool developer : {false, true}) {
        Game game({.scene = "GameMap", .settings = fmt::format("developer: {}", developer)});
        game.Play(playtest::HitKey(Key::Z));
        game.Step();
        // The key wipes the stored plan when the developer setting is on; otherwise the plan must
        // survive it.
        EXPECT_EQ(Prefs().HasKey("TasksLists"), !developer);
    }
}

TEST(Map, TheCornerButtonsSwitchTheSoundAndLeadHome) {
    Game game({.scene = "GameMap"});
    game.RunFor(2.2);
    game.Play(Tap(Find("ButtonMenu")));
    game.RunFor(0.5);
    game.Play(Tap(Find("Menu/Sound")));
    EXPECT_FALSE(AudioController::IsEnabledSounds());
    EXPECT_TRUE(Find("SoundOff")->Get<Image>()->IsEnabled());
    game.Play(Tap(Find("ButtonExit")));
    EXPECT_TRUE(game.RunUntilScene("MainMenu", 2));
}

// A power cut before Play keeps the age that was chosen.
TEST(MainMenu, TheChosenAgeIsOnDiskAFrameLater) {
    const support::TempFolder folder;
    Game game({.scene = "MainMenu", .dataFolder = folder.Path()});
    game.RunFor(Settle);
    game.Play(Tap(Find("FiveYears")));
    game.Step();
    EXPECT_EQ(Store(folder / "store").GetInt("Difficulty"), 5);
    // Goes back to the other age, so that a changed choice is shown to reach the disk as well as
    // the first one.
    game.Play(Tap(Find("TwoYears")));
    game.Step();
    EXPECT_EQ(Store(folder / "store").GetInt("Difficulty"), 2);
}

TEST(MainMenu, MarksTheChosenAgeAndLeadsThroughTheMapIntoATask) {
    Game game({.scene = "MainMenu", .stored = ShelvesNext});
    game.RunFor(Settle);
    EXPECT_TRUE(Find("TwoYears/Tick"));
    game.Play(Tap(Find("FiveYears")));
    game.Step();
    EXPECT_EQ(GameSettings::Difficulty().Value(), GameDifficulty::FiveYears);
    // The tick moves instead of being added, so the age chosen before must lose its own.
    EXPECT_TRUE(Find("FiveYears/Tick") && !Find("TwoYears/Tick"));

    game.AddPlayer(playtest::Child());
    ASSERT_TRUE(game.RunUntilScene("GameMap", 3));
    // Sooner than the map would start it by itself.
    EXPECT_TRUE(game.RunUntilScene("FindParcelsType1", 5));
}

// The camera closes in on Tavi a second after the menu opens, so everything in the sky drifts out past the corners.
// The sun and the balloon answer a touch, so neither may pass under the title or the settings button on its way, and
// the far birds keep to the open sky between the two; a cloud may pass behind the title, but never under a button.
TEST(MainMenu, TheSkyKeepsClearOfTheTitleAndTheSettingsButtonAsTheCameraClosesIn) {
    // The toys are named for their template, so each is found by its picture.
    const auto screenBox = [](std::string_view group) {
        for (const auto& part : Find("Garden")->Children()) {
            const auto sprite = part->Get<Sprite>();
            if (!sprite || sprite->picture->group != group) continue;
            const Bounds world = sprite->WorldBounds();
            return Rect{playtest::ScreenPointOf(world.min), playtest::ScreenPointOf(world.max)};
        }
        ADD_FAILURE() << "no " << group;
        return Rect{};
    };
    // At a height of 1080 these widths give 4:3, 16:9 and 20:9.
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        Game game({.scene = "MainMenu", .width = width, .height = 1080});
        ASSERT_TRUE(game.RunUntilScene("MainMenu", 2));
        const Rect title = Find("Buttons/Title")->Get<Element>()->ScreenRect();
        const Rect settings = Find("Buttons/Settings")->Get<Element>()->ScreenRect();
        // Samples the camera's move every tenth of a second for five seconds, so a toy that
        // crosses a button halfway is caught as well as one that ends there.
        for (double time = 0; time < 5; time += 0.1) {
            SCOPED_TRACE(std::to_string(time) + " s");
            for (const char* toy : {"menu_sun", "balloon", "far_birds"}) {
                EXPECT_FALSE(screenBox(toy).Overlaps(title)) << toy;
                EXPECT_FALSE(screenBox(toy).Overlaps(settings)) << toy;
            }
            for (const char* cloud :
                 {"menu_cloud_1", "menu_cloud_2", "menu_cloud_3", "menu_cloud_4", "menu_cloud_5", "menu_cloud_6"}) {
                EXPECT_FALSE(screenBox(cloud).Overlaps(settings)) << cloud;
            }
            game.RunFor(0.1);
        }
    }
}

TEST(ScreenDarker, StaysBlackAfterAFadeAndLeavesNothingAfterARise) {
    Game game;
    game.RunFor(Settle);
    const auto host = Torvane::GameManager::Instance();
    host->Start(ScreenDarker::FadeScreenCor(1));
    game.RunFor(1.5);
    EXPECT_EQ(Find("ScreenDarker")->GetInChildren<Image>()->color.a, 1);
    // Full black also has to swallow touches: any point counts as interface until the rise has
    // ended.
    EXPECT_TRUE(Input::IsOverInterface({100, 100}));
    host->Start(ScreenDarker::RiseScreenCor(1));
    game.RunFor(1.1);
    EXPECT_FALSE(Input::IsOverInterface({100, 100}));
}

}  // namespace
