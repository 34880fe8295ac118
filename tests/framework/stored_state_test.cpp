#include <gmock/gmock.h>

#include "framework/state/game_enums.h"
#include "framework/state/observable.h"
#include "framework/state/stored_list.h"
#include "support/game.h"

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
    days.SetValue(7);
    PrefsInt again("days", 1);
    EXPECT_EQ(again.Value(), 7);
    again.SetValue(8);
    EXPECT_THAT(heard, ElementsAre(7, 7));
    EXPECT_TRUE(days.Equals(again));

    const PrefsInt other("other", 8);
    EXPECT_TRUE(days == other);
    EXPECT_FALSE(days.Equals(other));
    Prefs().DeleteAll();
    EXPECT_EQ(days.Value(), 0);
}

TEST(StoredProperty, ReadsStrangeNumbers) {
    support::Bench bench;
    Prefs().SetInt("nine", 9);
    EXPECT_FALSE(PrefsBool("nine", true).Value());
    EXPECT_EQ(PrefsEnum<TimeOfDay>("nine", TimeOfDay::Day).ToString(), "9");
    EXPECT_EQ(PrefsEnum<TimeOfDay>("new", TimeOfDay::Evening).ToString(), "Evening");
    EXPECT_TRUE(PrefsFloat("a", NAN) == PrefsFloat("b", NAN));
}

TEST(StoredProperty, ADateLiesUnderSevenKeys) {
    using namespace std::chrono;
    support::Bench bench;
    const StoredTime time = local_days(2026y / 12 / 20) + 5h + 8min + 3s + 250ms;
    const PlayerPrefsDateTime date("seen", time);
    EXPECT_FALSE(Prefs().HasKey("seen"));
    EXPECT_EQ(Prefs().GetInt("seen_minutes"), 8);
    EXPECT_EQ(Prefs().GetInt("seen_milliSeconds"), 250);
    EXPECT_EQ(PlayerPrefsDateTime("seen", {}).ToString(), "2026-12-20 05:08:03.250");
    EXPECT_TRUE(date.Value() == time);
    Prefs().SetInt("seen_month", 257);
    EXPECT_TRUE(date.Value() == StoredTime());
}

TEST(StoredList, EditsLeaveNoEntryBeyondTheCount) {
    support::Bench bench;
    IntList list("list", {21, 9});
    list.Insert(1, 13);
    EXPECT_THROW(list.Insert(4, 1), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_THAT(list.Value(), ElementsAre(21, 13, 9));
    EXPECT_TRUE(list.Remove(21));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_THAT(IntList("list", {1}).Value(), ElementsAre(13, 9));
    EXPECT_FALSE(Prefs().HasKey("list [2]"));

    PrefsList<IntList, std::vector<int>> nested("nested", {{1, 2, 3}, {4}});
    nested.RemoveAt(0);
    EXPECT_THAT(nested.Value(), ElementsAre(ElementsAre(4)));
    for (const char* key : {"nested [0] [1]", "nested [1]", "nested [1] [0]"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
}

TEST(StoredList, FollowsACountThatChangedUnderIt) {
    support::Bench bench;
    IntList list("list", {21, 17});
    Prefs().DeleteAll();
    EXPECT_THAT(list.Value(), IsEmpty());
    list.Add(9);
    EXPECT_THAT(list.Value(), ElementsAre(9));

    for (const int damaged : {-3, 2'000'000'000}) {
        Prefs().SetInt("list", damaged);
        EXPECT_THAT(list.Value(), IsEmpty());
        list.Add(damaged);
        EXPECT_THAT(list.Value(), ElementsAre(damaged));
    }
}

TEST(ObservableValue, ACachedValueIsKeptOnlyOnceShown) {
    std::vector<int> shown;
    CachedProp<int> number(1, Unowned([&](int value) {
                               if (value < 0) throw std::invalid_argument("negative");
                               shown.push_back(value);
                           }));
    number.SetValue(1);
    EXPECT_THROW(number.SetValue(-1), std::invalid_argument);
    EXPECT_EQ(number.Value(), 1);
    EXPECT_THAT(shown, ElementsAre(1, 1));
}

}  // namespace
