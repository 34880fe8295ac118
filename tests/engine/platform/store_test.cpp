#include "engine/platform/store.h"

#include "engine/platform/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    support::TempFolder folder;
    fs::path file = folder / "data/store.json";
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesBetweenRuns) {
    Store first(file);
    first.SetInt("day", -7);
    first.SetFloat("whole", 2);
    first.SetFloat("volume", 0.1f);
    first.SetFloat("broken", std::nanf(""));
    first.SetString("name", "Тави \"7\"\n");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    ASSERT_TRUE(first.Save());

    Store second(file);
    EXPECT_EQ(second.Problem(), "");
    EXPECT_EQ(second.GetInt("day"), -7);
    EXPECT_EQ(second.GetFloat("whole"), 2);
    EXPECT_EQ(second.GetInt("whole", 9), 9);
    EXPECT_EQ(second.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(second.GetFloat("broken")));
    EXPECT_EQ(second.GetString("name"), "Тави \"7\"\n");
    EXPECT_FALSE(second.HasKey("gone"));

    second.DeleteAll();
    ASSERT_TRUE(second.Save());
    EXPECT_FALSE(Store(file).HasKey("day"));
}

TEST_F(StoreTest, TellsItsObserverOfWritesAndDeletions) {
    Store store(file);
    std::string seen;
    store.Observe([&](std::string_view key, const Store::Value* value) {
        seen += std::string(key) + "=" + (value != nullptr ? ToString(*value) : "deleted") + " ";
    });
    store.SetFloat("a", 0.5f);
    store.DeleteKey("absent");
    store.DeleteAll();
    EXPECT_EQ(seen, "a=0.5 a=deleted ");
}

TEST_F(StoreTest, SetsEveryDamagedFileAsideAndStartsEmpty) {
    int number = 0;
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 99999999999})"}) {
        SCOPED_TRACE(damaged);
        WriteFile(file, damaged);
        Store store(file);
        EXPECT_NE(store.Problem(), "");
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("day", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    }
}

TEST_F(StoreTest, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
    WriteFile(file, R"({"day": 3})");
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    const uid_t user = geteuid();
    const uid_t nobody = 65534;
    const auto setReadOnly = [&](bool readOnly) {
        ASSERT_EQ(seteuid(user), 0);
        fs::permissions(file.parent_path(), readOnly ? fs::perms{0555} : fs::perms{0755});
        ASSERT_EQ(seteuid(readOnly && user == 0 ? nobody : user), 0);  // Permissions do not bind root.
    };

    setReadOnly(true);
    Store store(file);
    store.SetInt("day", store.GetInt("day") + 1);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.Problem(), "");
    EXPECT_EQ(Store(file).GetInt("day"), 3);

    setReadOnly(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Store(file).GetInt("day"), 4);
}

TEST_F(StoreTest, AKillDuringASaveLeavesTheOldStoreOrTheNew) {
    const auto saveNext = [](Store& store) {
        const int generation = store.GetInt("first") + 1;
        store.SetInt("first", generation);
        store.SetString("middle", std::string(20'000, 'x'));
        store.SetInt("zenith", generation);
        store.Save();
    };
    int generation = 0;
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store(file);
            saveNext(store);
            close(started[1]);
            while (true) {
                saveNext(store);
            }
        }
        close(started[1]);
        char unused = 0;
        EXPECT_EQ(read(started[0], &unused, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(file);
        ASSERT_EQ(store.Problem(), "");
        ASSERT_GT(store.GetInt("first"), generation);
        generation = store.GetInt("first");
        ASSERT_EQ(store.GetInt("zenith"), generation);
    }
}

}  // namespace
}  // namespace engine
