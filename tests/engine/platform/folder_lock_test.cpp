#include "engine/platform/folder_lock.h"

#include "engine/application.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "support/bench.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FolderLockTest : public testing::Test {
protected:
    void ExpectInUse(const fs::path& data) {
        EXPECT_THAT([&] { FolderLock again(data); }, ThrowsMessage<FolderInUse>(HasSubstr(data.string())));
    }

    /// Starts a game in another process that holds the folder and then ends with what `meanwhile` gives, and returns
    /// once it holds the folder.
    pid_t HeldByAnotherGame(const std::function<int()>& meanwhile) {
        std::array<int, 2> held{};
        EXPECT_EQ(pipe(held.data()), 0);
        const pid_t child = fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            const FolderLock lock(data);
            close(held[1]);
            _exit(meanwhile());
        }
        close(held[1]);
        char unused = 0;
        EXPECT_EQ(read(held[0], &unused, 1), 0);
        close(held[0]);
        return child;
    }

    support::TempFolder folder;
    fs::path data = folder / "data";
};

TEST_F(FolderLockTest, HoldsAFolderForOneAtATime) {
    std::optional<FolderLock> first(std::in_place, data);
    EXPECT_TRUE(first->IsHeld());
    ExpectInUse(data);
    ExpectInUse(data);
    EXPECT_TRUE(FolderLock(folder / "other").IsHeld());
    first.reset();
    EXPECT_TRUE(FolderLock(data).IsHeld());
}

TEST_F(FolderLockTest, ASecondEngineOnTheFolderIsRefusedAndSavesNothing) {
    const FolderLock first(data);
    playtest::SessionOptions options;
    options.engine.dataFolder = data;
    options.stored.emplace_back("DayCount", "3");
    EXPECT_THAT([&] { support::Bench second(options); },
                ThrowsMessage<FolderInUse>(HasSubstr("already open, with its progress in " + data.string())));
    EXPECT_FALSE(fs::exists(data / "store"));
}

TEST_F(FolderLockTest, ARunningEngineHoldsItsDataFolderUntilItEnds) {
    playtest::SessionOptions options;
    options.engine.dataFolder = data;
    std::optional<support::Bench> game(std::in_place, options);
    ExpectInUse(data);
    game.reset();
    EXPECT_TRUE(FolderLock(data).IsHeld());
}

// A folder that is deleted or moved while the game runs is followed to the new one in its place, which a second game
// then cannot take; where a second game took it first, the first saves nothing over its progress.
TEST_F(FolderLockTest, AGameFollowsItsFolderToANewOneInItsPlace) {
    playtest::SessionOptions options;
    options.engine.dataFolder = data;
    std::optional<support::Bench> game(std::in_place, options);
    Prefs().SetInt("day", 1);
    fs::rename(data, folder / "moved");
    EXPECT_TRUE(Prefs().Save()) << Prefs().Problem();
    ExpectInUse(data);

    fs::remove_all(data);
    std::optional<FolderLock> second(std::in_place, data);
    Prefs().SetInt("day", 2);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_THAT(Prefs().Problem(), HasSubstr("already open, with its progress in " + data.string()));
    EXPECT_FALSE(fs::exists(data / "store"));

    second.reset();
    game.reset();
    EXPECT_EQ(Store(data / "store").GetInt("day"), 2);
}

// Nothing can be saved where no lock file can be made, and the game plays on there as it did.
TEST_F(FolderLockTest, AFolderThatCannotHoldALockIsNotHeld) {
    WriteFile(data, "a file");
    EXPECT_FALSE(FolderLock(data).IsHeld());
    EXPECT_FALSE(FolderLock(data / "below").IsHeld());
}

// Whatever stands in the folder under the name of the old lock file, the folder is held.
TEST_F(FolderLockTest, HoldsAFolderWhoseLockFileCannotBeOpened) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link to nowhere", [&] { fs::create_symlink("nowhere/lock", data / "lock"); }},
        {"another's file", [&] { WriteFile(data / "lock", ""), fs::permissions(data / "lock", fs::perms::none); }},
        {"a folder", [&] { fs::create_directories(data / "lock"); }},
    };
    const uid_t user = geteuid();
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(data);
        fs::create_directories(data);
        make();
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(data, fs::perms::all);
        ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);  // Permissions do not bind root.
        std::optional<FolderLock> first(std::in_place, data);
        const bool held = first->IsHeld();
        const bool refused = [&] {
            try {
                FolderLock again(data);
            } catch (const FolderInUse&) {
                return true;
            }
            return false;
        }();
        first.reset();
        ASSERT_EQ(seteuid(user), 0);
        EXPECT_TRUE(held);
        EXPECT_TRUE(refused);
    }
}

// The system lets go of the lock with the process, so that a crash or a kill leaves no stale lock behind.
TEST_F(FolderLockTest, AKilledGameHoldsTheFolderNoLonger) {
    const pid_t child = HeldByAnotherGame([]() -> int {
        for (;;) pause();
    });
    ExpectInUse(data);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(FolderLock(data).IsHeld());
}

// A file written into a folder that another game holds, by a tool or through a link, is written at once: the write
// does not wait for that game to end.
TEST_F(FolderLockTest, AWriteIntoAFolderThatAnotherGameHoldsDoesNotWaitForIt) {
    std::array<int, 2> done{};
    ASSERT_EQ(pipe(done.data()), 0);
    const pid_t child = HeldByAnotherGame([&] {
        close(done[1]);
        // Held until the write is done, or at most a minute, so that a write that waits fails rather than hangs.
        pollfd writeDone{.fd = done[0], .events = POLLIN};
        return poll(&writeDone, 1, 60'000) == 1 ? 0 : 1;
    });
    close(done[0]);

    WriteFile(data / "store", R"({"day": 3})");
    fs::create_directories(folder / "mine");
    fs::create_symlink(data / "store", folder / "mine/store");
    Store store(folder / "mine/store");
    store.SetInt("day", store.GetInt("day") + 1);
    const bool saved = store.Save();
    close(done[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write waited for the game to end";
    EXPECT_TRUE(saved) << store.Problem();
    EXPECT_EQ(Store(data / "store").GetInt("day"), 4);
}

// A program that the game starts, such as a browser for a link, must not keep the folder once the game ends.
TEST_F(FolderLockTest, AProgramThatTheGameStartsDoesNotInheritTheLock) {
    std::optional<FolderLock> lock(std::in_place, data);
    std::array<int, 2> input{};
    std::array<int, 2> started{};
    ASSERT_EQ(pipe(input.data()), 0);
    ASSERT_EQ(pipe2(started.data(), O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[1]);
        execl("/bin/cat", "cat", nullptr);
        _exit(127);
    }
    close(input[0]);
    close(started[1]);
    char unused = 0;
    ASSERT_EQ(read(started[0], &unused, 1), 0);  // the end closes once the program runs
    close(started[0]);

    lock.reset();
    EXPECT_TRUE(FolderLock(data).IsHeld());
    close(input[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace engine
