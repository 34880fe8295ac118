/*
 * Checks values that live in the key-value store of `Prefs()`: single properties, dates, lists,
 * and the game settings built from them. The tests write through one object and read through
 * another, or through the raw keys, so that the layout of the keys is fixed as well as the values.
 * Later tests open a second `Store` or a second game on the same folder to see what reached the
 * disk. The progress tests start the game on a store that is damaged or cannot be written, and
 * count what the player is told.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/platform/files.h"
#include "framework/state/game_settings.h"
#include "framework/state/observable.h"
#include "framework/state/stored_list.h"
#include "services/core/buffer_manager.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using namespace Torvane;
using testing::ElementsAre;
using testing::IsEmpty;
using IntList = PrefsList<PrefsInt, int>;

TEST(StoredProperty, KeepsWhatIsStoredAndNeverRepairsIt) {
    support::Bench bench;
    PrefsInt days("days", 1);
    std::vector<int> heard;
    days.OnValueChanged += Unowned([&](int value) { heard.push_back(value); });
    days.SetValue(7);
    // Setting an equal value again still calls the listeners, which is why 7 is heard twice.
    days.SetValue(7);
    // The default of 1 applies only where the key is missing, so a second property on the same key
    // finds 7.
    PrefsInt again("days", 1);
    EXPECT_EQ(again.Value(), 7);
    again.SetValue(8);
    // The 8 is absent: listeners belong to the property object, and a write through another object
    // with the same key does not call them.
    EXPECT_THAT(heard, ElementsAre(7, 7));
    EXPECT_TRUE(days.Equals(again));

    const PrefsInt other("other", 8);
    // `==` compares the values, here 8 and 8, while `Equals` also tells the keys apart.
    EXPECT_TRUE(days == other);
    EXPECT_FALSE(days.Equals(other));
    Prefs().DeleteAll();
    // With its key gone the property reads 0, not its default of 1, because reading does not put
    // the default back.
    EXPECT_EQ(days.Value(), 0);
}

TEST(StoredProperty, ReadsStrangeNumbers) {
    support::Bench bench;
    Prefs().SetInt("nine", 9);
    // A stored 9 reads as false even though it is not zero and the default is true.
    EXPECT_FALSE(PrefsBool("nine", true).Value());
    // An enum value without a name is kept and printed as its number.
    EXPECT_EQ(PrefsEnum<TimeOfDay>("nine", TimeOfDay::Day).ToString(), "9");
    EXPECT_EQ(PrefsEnum<TimeOfDay>("new", TimeOfDay::Evening).ToString(), "Evening");
    // Two NaN values count as equal here, unlike with the plain `==` of floats.
    EXPECT_TRUE(PrefsFloat("a", NAN) == PrefsFloat("b", NAN));
    // Numbers are converted between the stored kinds in both directions: an int of 9 reads as a
    // float, and a float of 3 reads below as an int and as an enum.
    EXPECT_EQ(PrefsFloat("nine", 1).Value(), 9);
    Prefs().SetFloat("days", 3);
    EXPECT_EQ(PrefsInt("days", 1).Value(), 3);
    EXPECT_EQ(PrefsEnum<TimeOfDay>("days", TimeOfDay::Day).Value(), static_cast<TimeOfDay>(3));
}

TEST(StoredProperty, ADateLiesUnderSevenKeys) {
    using namespace std::chrono;
    support::Bench bench;
    const StoredTime time = local_days(2026y / 12 / 20) + 5h + 8min + 3s + 250ms;
    const PlayerPrefsDateTime date("seen", time);
    // The bare name is only a prefix; the parts of the date lie under names such as
    // `seen_minutes`.
    EXPECT_FALSE(Prefs().HasKey("seen"));
    EXPECT_EQ(Prefs().GetInt("seen_minutes"), 8);
    EXPECT_EQ(Prefs().GetInt("seen_milliSeconds"), 250);
    EXPECT_EQ(PlayerPrefsDateTime("seen", {}).ToString(), "2026-12-20 05:08:03.250");
    EXPECT_TRUE(date.Value() == time);
    // Cut to eight bits, 257 would become 1 and pass for January, so the month has to be checked
    // at its full width. One part out of range makes the whole date read as the default time.
    Prefs().SetInt("seen_month", 257);
    EXPECT_TRUE(date.Value() == StoredTime());
}

TEST(StoredList, EditsLeaveNoEntryBeyondTheCount) {
    support::Bench bench;
    IntList list("list", {21, 9});
    list.Insert(1, 13);
    // The list has three entries by now, so index 4 is beyond its end and index 3 names no entry
    // to remove. Both calls must throw without changing anything.
    EXPECT_THROW(list.Insert(4, 1), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_THAT(list.Value(), ElementsAre(21, 13, 9));
    EXPECT_TRUE(list.Remove(21));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_THAT(IntList("list", {1}).Value(), ElementsAre(13, 9));
    // Removing 21 moves 13 and 9 down to indexes 0 and 1, and the key of the former last entry
    // must go.
    EXPECT_FALSE(Prefs().HasKey("list [2]"));

    PrefsList<IntList, std::vector<int>> nested("nested", {{1, 2, 3}, {4}});
    // The inner list {4} moves from index 1 to index 0, where three entries lay before. Its old
    // count and entry must go, and so must the leftover of the longer list at [0] [1].
    nested.RemoveAt(0);
    EXPECT_THAT(nested.Value(), ElementsAre(ElementsAre(4)));
    for (const char* key : {"nested [0] [1]", "nested [1]", "nested [1] [0]"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
}

TEST(StoredList, FollowsACountThatChangedUnderIt) {
    support::Bench bench;
    IntList list("list", {21, 17});
    Prefs().DeleteAll();
    EXPECT_THAT(list.Value(), IsEmpty());
    // The new entry goes by the count in the store, now none, and not by the two entries that the
    // object was built with.
    list.Add(9);
    EXPECT_THAT(list.Value(), ElementsAre(9));

    // Both counts fit an int but cannot be true. Such a list reads as empty, and the next `Add`
    // starts it afresh at one entry.
    for (const int damaged : {-3, 2'000'000'000}) {
        Prefs().SetInt("list", damaged);
        EXPECT_THAT(list.Value(), IsEmpty());
        list.Add(damaged);
        EXPECT_THAT(list.Value(), ElementsAre(damaged));
    }
}

TEST(GameSettings, TheDayPlanComesBackFromDiskUnderItsKeys) {
    using enum KUZ::Scenes;
    const support::TempFolder folder;
    {
        support::Game game({.dataFolder = folder.Path()});
        auto& plan = GameSettings::TasksLists();
        // This longer plan is there to be replaced: the shorter one set next must leave none of
        // its keys, which the entries of -1 below confirm.
        plan.SetValue({{GameMap, GameMap, GameMap, GameMap}, {GameMap}, {GameMap}});
        plan.SetValue({{Scanner, MopedDelivery, CallConsumer}});
        plan.Add({});
        // The nested property writes straight to the store, so adding to it changes the second
        // list of the plan under `TasksLists [1]`.
        plan.ListOfProperties()[1].Add(FindParcelsType1);
        GameSettings::allowedTasks().Add(Scanner);
        BufferManager::SetVar(BufferManagerVars::NextPlanet, PlanetType::Red);
        GameSettings::ChangePlanet();
        // A separate `Store` reads the file while the game still runs and no frame has passed, so
        // `ChangePlanet` itself must have saved.
        EXPECT_EQ(Store(folder.Path() / "store").GetInt("CurrentPlanet"), 3);
    }
    // The first game has ended with its block, so this one knows only what the folder holds.
    support::Game game({.dataFolder = folder.Path()});
    const std::pair<const char*, int> entries[] = {{"TasksLists", 2},          {"TasksLists [0]", 3},
                                                   {"TasksLists [0] [0]", 21}, {"TasksLists [0] [1]", 17},
                                                   {"TasksLists [0] [2]", 28}, {"TasksLists [1]", 1},
                                                   {"TasksLists [1] [0]", 9},  {"AllowedTasks", 1},
                                                   {"AllowedTasks [0]", 21},   {"Difficulty", 2},
                                                   {"TimeOfDay", 0},           {"DayCount", 1},
                                                   {"TasksListIndex", 0},      {"TaskIndex", 0},
                                                   {"BonusTask", 21},          {"TasksListsGenerationCount", 0},
                                                   {"TasksLists [0] [3]", -1}, {"TasksLists [2]", -1},
                                                   {"TasksLists [2] [0]", -1}};
    // The fallback of -1 stands for a missing key, so an expected -1 means that the key must not
    // exist.
    for (const auto& [key, value] : entries) EXPECT_EQ(Prefs().GetInt(key, -1), value) << key;
    EXPECT_THAT(GameSettings::TasksLists().Value(),
                ElementsAre(ElementsAre(Scanner, MopedDelivery, CallConsumer), ElementsAre(FindParcelsType1)));
}

TEST(GameSettings, AnyMemberFirstWritesTheDefaultsThatTheStoreLacks) {
    const std::pair<const char*, std::function<void()>> members[] = {
        {"Difficulty", [] { GameSettings::Difficulty(); }},
        {"GetMusicVol", [] { GameSettings::GetMusicVol(); }},
        {"SetSoundsVol", [] { GameSettings::SetSoundsVol(0.5f); }},
        {"IsSoundsEnabled", [] { GameSettings::IsSoundsEnabled(); }},
        {"EnableMusic", [] { GameSettings::EnableMusic(true); }},
        {"OnSoundsVolumeChanged", [] { GameSettings::OnSoundsVolumeChanged(); }},
        {"IsVibroEnabled", [] { GameSettings::IsVibroEnabled(); }},
        {"GetCurrentLang", [] { GameSettings::GetCurrentLang(); }},
        {"SetCurrentLang", [] { GameSettings::SetCurrentLang(1); }},
        {"StartConfigurations", [] { GameSettings::StartConfigurations(); }},
    };
    const std::pair<const char*, int> defaults[] = {
        {"Difficulty", 2}, {"TimeOfDay", 0},    {"DayCount", 1},   {"TasksListIndex", 0},           {"TaskIndex", 0},
        {"TasksLists", 0}, {"AllowedTasks", 0}, {"BonusTask", 21}, {"TasksListsGenerationCount", 0}};
    for (const auto& [name, use] : members) {
        // Each member gets a bench of its own, as the defaults written for one would hide that the
        // next writes none.
        support::Bench bench;
        // A value that is already stored must survive while the missing ones around it are filled
        // in.
        Prefs().SetInt("DayCount", 4);
        ASSERT_FALSE(Prefs().HasKey("Difficulty"));
        use();
        for (const auto& [key, value] : defaults) {
            // The comparison goes through `string_view` because two `const char*` would be
            // compared by address.
            EXPECT_EQ(Prefs().GetInt(key, -1), key == std::string_view("DayCount") ? 4 : value) << name << ": " << key;
        }
    }
}

// Each of these is on disk a frame after it changes, so that a power cut costs no more than the task at hand.
TEST(GameSettings, TheAgeTheClockTheDayAndThePlaceInThePlanReachTheDiskAtOnce) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"Difficulty", [] { GameSettings::Difficulty().SetValue(GameDifficulty::FiveYears); }},
        {"TimeOfDay", [] { GameSettings::CurTime().SetValue(TimeOfDay::Evening); }},
        {"DayCount", [] { GameSettings::DayCount().SetValue(5); }},
        {"TasksListIndex", [] { GameSettings::TasksListIndex().SetValue(2); }},
        {"TaskIndex", [] { GameSettings::TaskIndex().SetValue(1); }},
    };
    for (const auto& [key, change] : changes) {
        SCOPED_TRACE(key);
        const support::TempFolder folder;
        support::Game game({.dataFolder = folder.Path()});
        game.RunFor(1);
        const int before = Store(folder / "store").GetInt(key, -1);
        change();
        const int after = Prefs().GetInt(key);
        // If the change wrote what the disk already held, the last check would pass without any
        // saving.
        ASSERT_NE(after, before);
        game.Step();
        EXPECT_EQ(Store(folder / "store").GetInt(key, -1), after);
    }
}

// The player hears, once, of progress that was lost or cannot be kept, and the game plays on.
TEST(Progress, WhatCannotBeKeptIsToldOnceAndTheGamePlaysOn) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"damaged", [](const auto& data) { engine::WriteFile(data / "store", R"({"DayCount": 4, "x)"); }},
        {"a file for a folder", [](const auto& data) { engine::WriteFile(data, "x"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const support::TempFolder folder;
        const auto data = folder / "data";
        make(data);
        support::Game game({.scene = "GameMap", .dataFolder = data});
        // Two saves in a row, and then a second of play, must not add a second message.
        SavePrefs();
        SavePrefs();
        game.RunFor(1);
        EXPECT_EQ(game.Told().size(), 1u);
        EXPECT_EQ(Stage::Active()->Name(), "GameMap");
        // The text breaks off inside its second key; the complete entry before the break is still
        // read.
        if (name == std::string_view("damaged")) EXPECT_EQ(GameSettings::DayCount().Value(), 4);
    }
}

// In a folder that the player may not change, a damaged store stays where it is; the player hears so once, and of
// nothing being saved over it, in the same words.
TEST(Progress, ADamagedStoreThatCannotBeSetAsideIsToldOfOnce) {
    const support::TempFolder folder;
    const auto data = folder / "data";
    engine::WriteFile(data / "store", R"({"DayCount": 4, "x)");
    // Under root the game runs below as another user, who has to get through the outer folder and
    // read the store.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(data / "store", std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    // Without write permission on the folder, no file in it can be renamed, created or removed, so
    // the store cannot be moved aside.
    std::filesystem::permissions(data, std::filesystem::perms{0555});
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);  // Permissions do not bind root.
    {
        support::Game game({.scene = "GameMap", .dataFolder = data});
        SavePrefs();
        game.RunFor(1);
        EXPECT_EQ(GameSettings::DayCount().Value(), 4);
        ASSERT_EQ(game.Told().size(), 1u);
        EXPECT_THAT(game.Told()[0], testing::HasSubstr("it is left where it is"));
    }
    // The user is restored only after the game's block, so that the saving at the end of the run
    // meets the same permissions.
    ASSERT_EQ(seteuid(user), 0);
    // The text must be unchanged to the last byte, including the part that could not be read.
    EXPECT_EQ(engine::ReadFile(data / "store"), R"({"DayCount": 4, "x)");
}

TEST(ObservableValue, ACachedValueIsKeptOnlyOnceShown) {
    std::vector<int> shown;
    CachedProp<int> number(1, Unowned([&](int value) {
                               // The listener throws before it records, so -1 never enters
                               // `shown`, and the property must still give 1 afterwards.
                               if (value < 0) throw std::invalid_argument("negative");
                               shown.push_back(value);
                           }));
    number.SetValue(1);
    EXPECT_THROW(number.SetValue(-1), std::invalid_argument);
    EXPECT_EQ(number.Value(), 1);
    EXPECT_THAT(shown, ElementsAre(1, 1));
}

}  // namespace
