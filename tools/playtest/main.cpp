/*
 * A command-line program that plays the game through a Session and reports how it went. Describe
 * fills a Plan from the arguments, Play adds the players and runs the session until its time or
 * its goals are reached, and Main prints the summary and picks the exit status. A missed goal or a
 * ContentError becomes an error of the session, so the summary is still printed and the status is
 * 1.
 */
#include <filesystem>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/application.h"
#include "engine/core/strings.h"
#include "engine/core/top_level.h"
#include "playtest/child/child.h"
#include "playtest/driver/players.h"
#include "playtest/driver/session.h"

namespace playtest {
namespace {

/// How long a task, with its way from and back to the map, may take before the run counts as stuck.
constexpr double SecondsForTask = 600;
constexpr int TasksInDay = 4;

// Zero `tasks` or `days` means that there is no such goal, which is why their options demand 1 or
// more. Unset `seconds` leaves the time limit to Play, which picks it by the goals.
struct Plan {
    SessionOptions session{app::DefaultOptions()};
    std::string player = "child";
    std::string inputFile;
    std::optional<double> seconds;
    int tasks = 0;
    int days = 0;
    std::string shotsFolder;
    double shotSeconds = 1;
};

// Zero is refused as well: as the time between screenshots it would keep Photographer looping
// without ever waiting for a frame.
float Positive(const std::string& text) {
    const auto number = ParseFloat(text);
    if (!number || *number <= 0) throw std::invalid_argument(fmt::format("\"{}\" is no positive number", text));
    return *number;
}

int Whole(const std::string& text, int least) {
    const auto number = ParseInt(text);
    if (!number || *number < least) {
        throw std::invalid_argument(fmt::format("\"{}\" is no whole number of {} or more", text, least));
    }
    return *number;
}

// The handlers hold a reference to `plan` and fill it when the line is parsed, so `plan` must
// outlive `line` and is complete only after parsing.
void Describe(app::CommandLine& line, Plan& plan) {
    line.Add("--age", "2|5", "the stored age setting", [&](const std::string& age) {
        if (age != "2" && age != "5") throw std::invalid_argument("the age is 2 or 5");
        plan.session.stored.emplace_back("Difficulty", age);
    });
    line.Add("--seed", "N", "for the game's chances and the monkey's",
             [&](auto& seed) { plan.session.engine.seed = Whole(seed, 0); });
    line.AddSize("--size", "the size of the screen");
    line.Add("--set", "KEY=VALUE", "preset the store; repeatable", [&](const std::string& pair) {
        // Only the first equals sign splits, so "A=b=c" stores "b=c" under "A".
        const auto equals = pair.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("--set needs KEY=VALUE");
        plan.session.stored.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    });
    line.Add("--player", "child|idle|monkey", "who plays (default: child)", [&](const std::string& player) {
        if (player != "child" && player != "idle" && player != "monkey") {
            throw std::invalid_argument("the player is child, idle or monkey");
        }
        plan.player = player;
    });
    line.Add("--input", "FILE", "play these lines: SECONDS tap NAME, press|move|release X Y, or key NAME",
             [&](auto& file) { plan.inputFile = file; });
    line.Add("--seconds", "N", "stop after this much game time (default: 10)",
             [&](auto& n) { plan.seconds = Positive(n); });
    line.Add("--tasks", "N", "stop when this many tasks have ended", [&](auto& n) { plan.tasks = Whole(n, 1); });
    line.Add("--days", "N", "stop when this many days have passed", [&](auto& n) { plan.days = Whole(n, 1); });
    line.Add("--shots", "DIR", "write screenshots here", [&](auto& folder) { plan.shotsFolder = folder; });
    line.Add("--every", "SECONDS", "between screenshots (default: 1)",
             [&](auto& n) { plan.shotSeconds = Positive(n); });
    line.Add("--draw", "", "draw every frame", [&](auto&) { plan.session.drawEveryFrame = true; });
    line.Add("--sound", "FILE", "write the mixed sound as a WAV file",
             [&](auto& file) { plan.session.soundFile = file; });
    line.Add("--trace", "FILE", "write what happens as JSON lines", [&](auto& file) { plan.session.traceFile = file; });
}

// Shot n is due at n periods from the start, not one period after the last shot, so delays do not
// add up. The millisecond of slack keeps a rounding error in the summed frame times from putting a
// shot off by a frame. `folder` is taken by value, since the coroutine runs on after the call that
// made it.
Routine Photographer(Session* session, std::string folder, double period) {
    for (int shot = 1;; ++shot) {
        while (session->Seconds() < shot * period - 1e-3) co_await NextFrame();
        // Zeros pad the time so that names sort in order: 12.5 seconds gives "00012.50".
        session->Screenshot(fmt::format("{}/{:08.2f}_{}.png", folder, session->Seconds(), Stage::Active()->Name()));
    }
}

int Day() {
    return Prefs().GetInt("DayCount", 1);
}

void Play(Session& session, const Plan& plan) {
    // An input file takes the place of the chosen player, even of "idle".
    if (!plan.inputFile.empty()) {
        session.AddPlayer(Replay(plan.inputFile));
    } else if (plan.player != "idle") {
        session.AddPlayer(plan.player == "child" ? Child() : Monkey(plan.session.engine.seed));
    }
    if (!plan.shotsFolder.empty()) {
        std::filesystem::create_directories(plan.shotsFolder);
        session.AddPlayer(Photographer(&session, plan.shotsFolder, plan.shotSeconds));
    }
    session.Start(app::RegisterGame());

    // Without a goal, running out of time is the normal end and no error.
    if (plan.tasks == 0 && plan.days == 0) return session.RunFor(plan.seconds.value_or(10));
    // Days are counted from here, so a preset "DayCount" does not count as days passed.
    const int firstDay = Day();
    // Both goals must be met; one left at 0 is met from the start.
    const auto isDone = [&] { return session.TasksEnded() >= plan.tasks && Day() - firstDay >= plan.days; };
    // In game time: 3 tasks and 1 day give the larger of 3 and 4 tasks, so 2400 seconds.
    const double reasonable = SecondsForTask * std::max(plan.tasks, plan.days * TasksInDay);
    if (!session.RunUntil(isDone, plan.seconds.value_or(reasonable))) {
        session.AddError(fmt::format("stopped in {} with {} ended and {} passed", Stage::Active()->Name(),
                                     Counted(session.TasksEnded(), "task", "tasks"),
                                     Counted(Day() - firstDay, "day", "days")));
    }
}

}  // namespace
}  // namespace playtest

namespace {

int Main(int argc, char** argv) {
    playtest::Plan plan;
    app::CommandLine line("playtest", "Plays the game with no display, as fast as it can.", plan.session.engine);
    playtest::Describe(line, plan);
    return line.Run(argc, argv, [&] {
        playtest::Session session(plan.session);
        try {
            playtest::Play(session, plan);
        } catch (const engine::ContentError& error) {
            // Logged while the session still listens, so that OnLog adds it to the errors.
            engine::Log::Error("{}", error.what());
        }
        // Ended before the summary, so that errors logged during shutdown still count towards it
        // and the exit status.
        session.End();
        fmt::print("{}\n", session.Summary());
        return session.Errors().empty() ? 0 : 1;
    });
}

}  // namespace

// Memory can run short even before the command line has been read.
int main(int argc, char** argv) {
    return engine::RunProgram("playtest", 2, [&] { return Main(argc, argv); });
}
