#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>

namespace {

namespace fs = std::filesystem;

class PlaytestTest : public testing::Test {
protected:
    /// The exit status, with what the program printed on standard error in `said`.
    int Play(const fs::path& data) {
        const std::string command = fmt::format("'{}' --data-dir '{}' --seconds 1 >/dev/null 2>'{}'", BLUVO_PLAYTEST,
                                                data.string(), (folder / "said").string());
        const int status = std::system(command.c_str());
        said = engine::ReadFile(folder / "said");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    support::TempFolder folder;
    fs::path data = folder / "data";
    std::string said;
};

// A second game on a data folder in use would save over the first one's progress, or the first over its.
TEST_F(PlaytestTest, ASecondGameOnADataFolderInUseSaysSoAndEnds) {
    std::optional<engine::FolderLock> first(std::in_place, data);
    EXPECT_NE(Play(data), 0);
    EXPECT_EQ(said, fmt::format("playtest: the game is already open, with its progress in {}\n", data.string()));
    EXPECT_FALSE(fs::exists(data / "store"));

    first.reset();
    EXPECT_EQ(Play(data), 0) << said;
    EXPECT_EQ(said, "");
    EXPECT_TRUE(fs::exists(data / "store"));
}

}  // namespace
