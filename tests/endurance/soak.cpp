// Long runs that are too slow for every check: hours of the monkey, and fifty days of the child.
#include <malloc.h>

#include "engine/application.h"
#include "playtest/child/child.h"
#include "playtest/driver/players.h"
#include "support/game.h"

namespace {

constexpr int MonkeyRuns = 96;
constexpr double MonkeySeconds = 24.0 * 3600 / MonkeyRuns;

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, LeavesTheGameSoThatTheChildCanFinishATask) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    support::Game game({.scene = "MainMenu",
                        .age = seed % 2 == 0 ? 2 : 5,
                        .seed = seed,
                        .settings = seed % 8 < 2 ? "platform: android" : ""});
    {
        // Stepped by hand, so that it plays on after it has said yes to quitting.
        RoutineRunner monkey(playtest::Monkey(seed));
        while (game.Seconds() < MonkeySeconds) {
            monkey.Advance();
            game.Step();
        }
    }
    playtest::Release();
    game.AddPlayer(playtest::Child());
    const int ended = game.TasksEnded();
    while (game.TasksEnded() == ended && game.Seconds() < MonkeySeconds + 600) game.Step();
    EXPECT_GT(game.TasksEnded(), ended) << "stuck in " << Stage::Active()->Name();
    if (HasFailure()) game.Snap(fmt::format("stuck_{}", seed));
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::Range(0, MonkeyRuns));

TEST(Soak, NothingPilesUpInFiftyDays) {
    support::Game game({.scene = "MainMenu", .age = 5});
    game.AddPlayer(playtest::Child());
    std::vector<std::size_t> counts;
    for (const int day : {5, 10, 20, 30, 40, 50}) {
        const auto isOnTheMap = [&] {
            return Prefs().GetInt("DayCount") == day && Stage::Active()->Name() == "GameMap";
        };
        ASSERT_TRUE(game.RunUntil(isOnTheMap, 6000));
        game.RunFor(1);
        game.ForgetHistory();
        counts.push_back(Object::LivingCount());
        fmt::print("day {}: {} objects, {} routines, {} KiB of heap\n", day, counts.back(), Scheduler::RunningCount(),
                   mallinfo2().uordblks / 1024);
    }
    // Templates and sounds are kept from their first use, which for some comes after day 5.
    EXPECT_LE(counts.back(), counts[2] + counts[2] / 100);
}

}  // namespace
