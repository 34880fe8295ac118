/*
 * Draws, walks and reads the stored plan, which is a set of task lists with one index for the list
 * and one for the task in it. Generate deals out the tasks and sets both indexes to zero, Advance
 * moves them on, and NextTask reads the task they point at. The indexes come from the store, so
 * they are checked before a list is read.
 */
#include "dayflow/map/day_plan.h"

#include "extenders/extenders.h"
#include "framework/state/game_settings.h"
#include "framework/state/stored_count.h"

namespace DayPlan {
namespace {

using KUZ::Scenes;
using enum KUZ::Scenes;

constexpr int Days = 4;
using Group = std::array<Scenes, Days>;
// Each group must name Days scenes, as a shorter one would be filled up with the enum's zero
// value.
constexpr std::array Groups = {
    Group{FindParcelsType1, FindParcelsType2, FindParcelsType3Outside, FindParcelsType4},
    Group{Scanner, IssuanceOfParcelsType1, IssuanceOfParcelsType2, IssuanceOfParcelsType3},
    Group{CallConsumer, QuadcopterDelivery2, QuadcopterDelivery3, MopedDelivery},
};

/// Empty when the stored index names no list.
std::vector<Scenes> Today() {
    const int index = GameSettings::TasksListIndex();
    if (index < 0 || index >= GameSettings::TasksLists().Count()) return {};
    return GameSettings::TasksLists()[index];
}

void Increase(PrefsInt& stored) {
    stored.SetValue(OneMore(stored.Value()));
}

}  // namespace

void Generate() {
    std::vector<std::vector<Scenes>> lists(Days);
    for (const Group& group : Groups) {
        const auto tasks = Shuffle(std::vector(group.begin(), group.end()));
        // Each day takes its own entry of every shuffled group, so no task comes twice in a plan
        // and a day keeps the order of the groups.
        for (int day = 0; day < Days; ++day) lists[day].push_back(tasks[day]);
    }
    GameSettings::TasksLists().SetValue(lists);
    GameSettings::TasksListIndex().SetValue(0);
    GameSettings::TaskIndex().SetValue(0);
    Increase(GameSettings::TasksListsGenerationCount());
}

void Advance() {
    if (GameSettings::TasksLists().Count() == 0) return;
    Increase(GameSettings::TaskIndex());
    // From task 2 of 3 the index becomes 3, so the next list begins at task 0. After list 3 the
    // list index becomes 4, which equals the count, and a new plan is drawn.
    if (GameSettings::TaskIndex().Value() < std::ssize(Today())) return;
    Increase(GameSettings::TasksListIndex());
    GameSettings::TaskIndex().SetValue(0);
    if (GameSettings::TasksListIndex().Value() >= GameSettings::TasksLists().Count()) Generate();
}

std::optional<Scenes> NextTask() {
    const auto today = Today();
    const int index = GameSettings::TaskIndex();
    if (index < 0 || index >= std::ssize(today)) return std::nullopt;
    const auto holdsIt = [&](const Group& group) { return std::ranges::count(group, today[index]) > 0; };
    // A stored scene that is in none of the groups counts as no task.
    return std::ranges::any_of(Groups, holdsIt) ? std::optional(today[index]) : std::nullopt;
}

}  // namespace DayPlan
