// The real programs with little address space, as on a small device or in a sandbox. Wherever memory runs short, a run
// ends with a status and a line that says so, or plays to its end, and never by a signal; and the store stays whole.
//
// Each test finds its own band, for it moves with the build, its surroundings and the number of cores. As measured here
// on a release build with 15 cores (docs/performance.md has the whole sweep): playtest with no drawing starts from
// 54.6 MiB and plays to its end from 57.0 MiB, running short first in ending the run and then in reading content; the
// game and playtest with drawing play to their end from 630 to 690 MiB, varying from run to run, and run short in
// decoding pictures down to 550 and 537 MiB. Lower still the sound library and the graphics driver die by themselves
// in opening their devices, as the system's libraries do below 54.6 MiB before `main`: no concern of the game, so a
// sweep stops at the first run that dies by a signal without a word of the program's own.
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t KiB = 1, MiB = 1024 * KiB, GiB = 1024 * MiB;

struct Ending {
    bool bySignal = false;
    /// The exit status, or the signal.
    int code = 0;
    std::string said;

    bool Finished() const { return !bySignal && code == 0; }
};

class AddressSpace : public testing::Test {
protected:
    /// Runs `program` with at most `limit` KiB of address space and a data folder of its own. The game is asked to end
    /// once its menu has loaded, as a player would close it.
    Ending Run(const std::string& program, std::vector<std::string> arguments, std::size_t limit) {
        const fs::path data = folder / fmt::format("data_{}", ++runs);
        const fs::path said = folder / "said";
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        const int output = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const pid_t child = fork();
        if (child == 0) {
            const rlimit space{limit * 1024, limit * 1024};
            dup2(output, 1);
            dup2(output, 2);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            if (chdir(folder.Path().c_str()) == 0 && setrlimit(RLIMIT_AS, &space) == 0) execv(argv[0], argv.data());
            _exit(127);
        }
        close(output);

        Ending ending;
        bool asked = false;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (!asked &&
                engine::ReadFile(said).find("Complete TransitionHandlerMain: MainMenu") != std::string::npos) {
                asked = kill(child, SIGTERM) == 0;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << program << " did not end under " << limit << " KiB";
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ending.bySignal = WIFSIGNALED(status);
        ending.code = ending.bySignal ? WTERMSIG(status) : WEXITSTATUS(status);
        ending.said = engine::ReadFile(said);
        if (fs::exists(data / "store")) {
            const engine::Store store(data / "store");
            EXPECT_EQ(store.Problem(), "") << program << " under " << limit << " KiB";
        }
        return ending;
    }

    /// The least limit, to within `resolution`, under which `holds`, which it does not under `low` and does under
    /// `high`.
    static std::size_t Least(std::size_t low, std::size_t high, std::size_t resolution,
                             const std::function<bool(std::size_t)>& holds) {
        while (high - low > resolution) {
            const std::size_t middle = low + (high - low) / 2;
            (holds(middle) ? high : low) = middle;
        }
        return high;
    }

    /// Runs `program` under each of `limits`, from the highest down. Each run must play to its end, or end with a
    /// status and a line that says that memory ran short. A run that dies by a signal without the program's own word of
    /// it ends the sweep: there the libraries fail by themselves, which is no concern of this test.
    void SweepDown(const std::string& program, const std::vector<std::string>& arguments,
                   std::vector<std::size_t> limits) {
        static const std::regex saysMemoryRanShort("not enough memory|Cannot allocate memory");
        std::sort(limits.rbegin(), limits.rend());
        int ranShort = 0;
        for (const std::size_t limit : limits) {
            const Ending ending = Run(program, arguments, limit);
            const std::string where = fmt::format("{} under {} KiB said:\n{}", program, limit, ending.said);
            if (ending.bySignal) {
                EXPECT_THAT(ending.said, testing::Not(testing::HasSubstr("terminate called"))) << where;
                break;
            }
            if (ending.code == 0) continue;
            ++ranShort;
            EXPECT_TRUE(std::regex_search(ending.said, saysMemoryRanShort))
                << "status " << ending.code << "; " << where;
        }
        EXPECT_GT(ranShort, 0) << "no run of " << program << " from " << limits.front() << " KiB down ran short";
    }

    /// Sweeps down from the least limit under which `program` plays to its end, by steps of a sixty-fourth of it.
    void SweepDownFromWhereItFinishes(const std::string& program, const std::vector<std::string>& arguments) {
        const auto finishes = [&](std::size_t limit) { return Run(program, arguments, limit).Finished(); };
        ASSERT_TRUE(finishes(4 * GiB)) << program << " did not finish with memory to spare";
        const std::size_t least = Least(0, 4 * GiB, MiB, finishes);
        std::vector<std::size_t> limits;
        for (std::size_t i = 0; i < 12; ++i) limits.push_back(least - least / 64 * i);
        SweepDown(program, arguments, limits);
    }

    support::TempFolder folder;
    int runs = 0;
};

TEST_F(AddressSpace, PlaytestWithoutDrawingEndsByAStatusWhereverMemoryRunsShort) {
    const auto ends = [&](std::vector<std::string> arguments) {
        return [this, arguments](std::size_t limit) { return Run(BLUVO_PLAYTEST, arguments, limit).Finished(); };
    };
    const std::vector<std::string> play = {"--seconds", "2"};
    ASSERT_TRUE(ends(play)(4 * GiB));
    const std::size_t starts = Least(0, 4 * GiB, 64 * KiB, ends({"--version"}));
    const std::size_t finishes = Least(starts, 4 * GiB, 64 * KiB, ends(play));
    // Ending the run is the first thing to run short, just above where the program can start at all; then reading
    // the content, up to where it plays to its end.
    std::vector<std::size_t> limits;
    for (std::size_t i = 0; i < 8; ++i) limits.push_back(starts + 16 * KiB * i);
    for (std::size_t i = 1; i <= 8; ++i) limits.push_back(starts + (finishes - starts) * i / 8);
    SweepDown(BLUVO_PLAYTEST, play, limits);
}

TEST_F(AddressSpace, PlaytestWithDrawingEndsByAStatusWhereverMemoryRunsShort) {
    SweepDownFromWhereItFinishes(BLUVO_PLAYTEST, {"--draw", "--seconds", "2"});
}

TEST_F(AddressSpace, TheGameEndsByAStatusWhereverMemoryRunsShort) {
    engine::WriteFile(folder / "settings.yaml", "scene_loader_debug: true\n");
    SweepDownFromWhereItFinishes(BLUVO_GAME, {"--verbose", "--settings", "settings.yaml"});
}

}  // namespace
