/*
 * Lets automatic players loose on the whole game, with the child playing towards a goal and the
 * monkey running for a set time. The parameterised suites vary age, language, muting, platform and
 * window shape, or go through the scenes in the asset folder. The single tests cover repeatable
 * runs and damaged stored data. Progress is read from the stored preferences, from the count of
 * ended tasks and from the traces that a run leaves.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/application.h"
#include "engine/core/resources.h"
#include "playtest/child/child.h"
#include "playtest/driver/players.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using Stored = std::vector<std::pair<std::string, std::string>>;

// The cases below fill these fields by position, so a new field belongs at the end. The name
// becomes part of the test's name and must be unique, with only letters, digits and underscores.
struct Week {
    std::string name;
    int age = 2;
    Stored stored;
    std::string settings;
    /// A window of a shape that the game is not made for shows it in a frame, through which taps go too.
    int width = 1280;
    int height = 720;
};

class FiveDays : public testing::TestWithParam<Week> {};

TEST_P(FiveDays, TheChildPlaysEveryTaskTheRocketAndANewPlan) {
    const Week& week = GetParam();
    support::Game game({.scene = "MainMenu",
                        .age = week.age,
                        .settings = week.settings,
                        .stored = week.stored,
                        .width = week.width,
                        .height = week.height});
    game.AddPlayer(playtest::Child());
    // The stored day count is the finish line and 4000 the limit. When the limit is hit, the name
    // of the active scene shows where the child got stuck.
    ASSERT_TRUE(game.RunUntil([] { return Prefs().GetInt("DayCount") == 6; }, 4000)) << Stage::Active()->Name();
    // Other tasks and any order are accepted, as only the presence of these is asked for.
    EXPECT_THAT(game.Traced("task"),
                testing::IsSupersetOf(
                    {"FindParcelsType1", "FindParcelsType2", "FindParcelsType3Outside", "FindParcelsType4", "Scanner",
                     "IssuanceOfParcelsType1", "IssuanceOfParcelsType2", "IssuanceOfParcelsType3", "CallConsumer",
                     "QuadcopterDelivery2", "QuadcopterDelivery3House_2", "MopedDelivery", "FlightCutScene"}));
    EXPECT_EQ(Prefs().GetInt("TasksListsGenerationCount"), 2);
    // Both sides must agree: the one week with settings, which plays as a phone, has to trace an
    // ad, and the other weeks must trace none.
    EXPECT_EQ(game.Traced("ad").empty(), week.settings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WholeGame, FiveDays,
    testing::Values(
        Week{"AgeTwo", 2}, Week{"AgeFive", 5}, Week{"InRussian", 5, {{"CurrentLanguage", "30"}}},
        Week{"Muted", 2, {{"kuzgroupmutedFX", "1"}, {"kuzgroupmutedVOICE", "1"}, {"kuzgroupmutedMUSIC", "1"}}},
        Week{"AsOnAPhone", 5, {}, "platform: android"}, Week{"InASquareWindow", 2, {}, {}, 1000, 1000},
        Week{"InAnUprightWindow", 5, {}, {}, 720, 1280}),
    [](const auto& info) { return info.param.name; });

// Called while the tests are being registered, before any of them runs. Each name found becomes
// both the parameter and the test's name, so it has to be made of letters, digits and underscores.
std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FindAssetFolder({}) + "/content/scenes")) {
        if (entry.path().filename() != "InitScene") names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so sorting keeps the order of the tests the
    // same on every machine.
    std::ranges::sort(names);
    return names;
}

class EveryScene : public testing::TestWithParam<std::string> {};

// Holds no expectation of its own, so a failure has to come out of the game or the support code
// while the monkey plays. The age doubles as the monkey's seed, which gives the two ages different
// input.
TEST_P(EveryScene, StandsUpToAMonkey) {
    for (const int age : {2, 5}) {
        support::Game game({.scene = GetParam(), .age = age});
        game.AddPlayer(playtest::Monkey(age));
        game.RunFor(40);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, EveryScene, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

TEST(WholeGame, TheSameSeedGivesTheSameTrace) {
    const support::TempFolder folder;
    // The seed goes to both the engine and the monkey, since either could change the run. The runs
    // share one trace path, so each trace is read into a string, after the session's end, before
    // the next run begins.
    const auto traceOf = [&](std::uint64_t seed) {
        playtest::SessionOptions options{.engine = app::DefaultOptions(), .traceFile = folder / "trace"};
        options.engine.seed = seed;
        support::TestSession session(options);
        session.Start(app::RegisterGame());
        session.AddPlayer(playtest::Monkey(seed));
        session.RunFor(120);
        session.End();
        return ReadWholeFile(options.traceFile).value();
    };
    const std::string first = traceOf(3);
    // Comparing inside EXPECT_TRUE keeps two whole traces out of the failure message.
    EXPECT_TRUE(first == traceOf(3));
    // Without this check, a trace that is empty or blind to the seed would pass as well.
    EXPECT_FALSE(first == traceOf(4));
}

TEST(WholeGame, PlaysOnWithStoredValuesOutOfRange) {
    // Covers negative numbers, numbers that are too large, 2147483647, which overflows an int when
    // one is added, and a word where a number belongs.
    const Stored cases[] = {
        {{"TasksLists", "1"}, {"TasksLists [0]", "3"}, {"TasksLists [0] [0]", "77"}, {"AllowedTasks", "2"}},
        {{"TasksLists", "4"}, {"TasksListIndex", "-1"}, {"TaskIndex", "-5"}, {"DayCount", "-3"}},
        {{"TasksLists", "-2"}, {"TimeOfDay", "9"}, {"Difficulty", "0"}, {"DayCount", "2147483647"}},
        {{"TimeOfDay", "-1"}, {"CurrentLanguage", "999"}, {"KUZMainVolume", "-4.5"}, {"paymentType", "7"}},
        {{"TaskIndex", "2147483647"}, {"TasksListsGenerationCount", "2147483647"}, {"DayCount", "many"}},
    };
    for (const Stored& stored : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        support::Game game({.scene = "MainMenu", .stored = stored});
        game.AddPlayer(playtest::Child());
        // Counts ended tasks rather than days, because the stored day count is itself among the
        // damaged values.
        EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 5; }, 1200)) << Stage::Active()->Name();
    }
}

TEST(WholeGame, PlaysOnWithAStoreThatCanBeNeitherReadNorWritten) {
    const support::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a game starts.
    std::ofstream(folder / "store") << "\xff\x01 no store";
    // The first folder exists but holds the garbage file. The second would lie below a regular
    // file, so it cannot be created.
    for (const std::string& dataFolder : {folder.Path().string(), (folder / "store" / "below_a_file").string()}) {
        support::Game game({.scene = "MainMenu", .dataFolder = dataFolder});
        game.AddPlayer(playtest::Child());
        EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 300));
    }
}

}  // namespace
