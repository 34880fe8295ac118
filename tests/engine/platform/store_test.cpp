/*
 * Writes store files by hand or through Store, opens them again and checks which entries survive,
 * what Problem says and what is left on disk. Opening a damaged file moves it aside under a
 * numbered name and keeps the entries that read; a file that cannot be read at all is left alone,
 * and Save then refuses. Save goes through a draft beside the file, and after a failure the same
 * Store can save again once the cause is gone. Some tests drop root's rights for a while, because
 * permissions would not stop root.
 */
#include "engine/platform/store.h"

#include "engine/platform/files.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <tuple>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    support::TempFolder folder;
    // The data folder does not exist yet, so the first write into it has to create it.
    fs::path file = folder / "data/store.json";
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesBetweenRuns) {
    Store first(file);
    first.SetInt("day", -7);
    first.SetFloat("whole", 2);
    first.SetFloat("volume", 0.1f);
    // JSON has no number for NaN. The file holds null in its place, which reads back as NaN.
    first.SetFloat("broken", std::nanf(""));
    first.SetString("name", "Тави \"7\"\n");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    ASSERT_TRUE(first.Save());

    Store second(file);
    EXPECT_EQ(second.Problem(), "");
    EXPECT_EQ(second.GetInt("day"), -7);
    EXPECT_EQ(second.GetFloat("whole"), 2);
    // 2 was stored as a float but is whole, so it also reads as an int, while 0.1 on the next line
    // gives the fallback of 9.
    EXPECT_EQ(second.GetInt("whole", 9), 2);
    EXPECT_EQ(second.GetInt("volume", 9), 9);
    EXPECT_EQ(second.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(second.GetFloat("broken")));
    EXPECT_EQ(second.GetString("name"), "Тави \"7\"\n");
    EXPECT_FALSE(second.HasKey("gone"));

    second.DeleteAll();
    ASSERT_TRUE(second.Save());
    EXPECT_FALSE(Store(file).HasKey("day"));
}

// A hand-edited file may write any number either way: a whole one reads as an int and as a float, any other only as
// a float, and text as neither.
TEST_F(StoreTest, ReadsAWholeNumberAsEitherKind) {
    // Fallbacks that none of the written numbers equals, so getting one back shows that the entry
    // did not read as that kind.
    constexpr int NoInt = 99;
    constexpr float NoFloat = 99.5f;
    // The cases near 2^31 test both ends of the int range. 2147483520 is the largest float below
    // 2147483648 and still fits. -2147483648 fits exactly, while the next float below it,
    // -2147483904, does not.
    const std::tuple<const char*, int, float> cases[] = {
        {"0", 0, 0},
        {"3", 3, 3},
        {"-7", -7, -7},
        {"2147483647", 2147483647, 2147483647.0f},
        {"3.0", 3, 3},
        {"-0.0", 0, 0},
        {"3e2", 300, 300},
        {"-2147483648.0", -2147483647 - 1, -2147483648.0f},
        {"2147483520.0", 2147483520, 2147483520.0f},
        {"2147483648.0", NoInt, 2147483648.0f},
        {"-2147483904.0", NoInt, -2147483904.0f},
        {"1e10", NoInt, 1e10f},
        {"2.5", NoInt, 2.5f},
        {"-0.25", NoInt, -0.25f},
        {"1e-30", NoInt, 1e-30f},
        {"\"3\"", NoInt, NoFloat},
    };
    for (const auto& [written, asInt, asFloat] : cases) {
        SCOPED_TRACE(written);
        WriteFile(file, fmt::format(R"({{"v": {}}})", written));
        const Store store(file);
        ASSERT_EQ(store.Problem(), "");
        EXPECT_EQ(store.GetInt("v", NoInt), asInt);
        EXPECT_EQ(store.GetFloat("v", NoFloat), asFloat);
    }
    // null stands for NaN, which no int can hold, so the fallback comes back although the file is
    // not damaged.
    WriteFile(file, R"({"v": null})");
    EXPECT_EQ(Store(file).GetInt("v", NoInt), NoInt);
}

// Some editors begin a file they save with a byte order mark.
TEST_F(StoreTest, ReadsAFileThatBeginsWithAByteOrderMark) {
    WriteFile(file, "\xef\xbb\xbf{\"day\": 3}\r\n");
    const Store store(file);
    EXPECT_EQ(store.Problem(), "");
    EXPECT_EQ(store.GetInt("day"), 3);

    // Two of the mark's three bytes are no mark, and the file counts as damaged.
    WriteFile(file, "\xef\xbb{\"day\": 3}");
    EXPECT_NE(Store(file).Problem(), "");
}

TEST_F(StoreTest, TellsItsObserverOfWritesAndDeletions) {
    Store store(file);
    std::string seen;
    // A null value means that the key was deleted; otherwise it points to what was written.
    store.Observe([&](std::string_view key, const Store::Value* value) {
        seen += std::string(key) + "=" + (value != nullptr ? ToString(*value) : "deleted") + " ";
    });
    store.SetFloat("a", 0.5f);
    // Deleting a key that is not there changes nothing and must not reach the observer, whereas
    // DeleteAll does report the key it removes.
    store.DeleteKey("absent");
    store.DeleteAll();
    EXPECT_EQ(seen, "a=0.5 a=deleted ");
}

TEST_F(StoreTest, SetsEveryDamagedFileAsideAndKeepsWhatReads) {
    // Each text comes with the keys that must survive it. A nested object, a list, a true or a
    // number out of range costs only its own entry, so d is kept after all three bad numbers in
    // the fifth case. An empty file and a list at the top leave nothing.
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"", {}},
        {"[1]", {}},
        {R"({"a": 1, "b)", {"a"}},
        {R"({"a": 1, "b": {"c": 2}, "d": 3})", {"a", "d"}},
        {R"({"a": 99999999999, "b": 18446744073709551615, "c": 1e400, "d": 2})", {"d"}},
        {R"({"a": true, "b": [1, 2], "c": "three", "d": null})", {"c", "d"}},
    };
    // The files set aside by earlier cases stay in the folder, so each case gets the next number,
    // from damaged-1 up to damaged-6.
    int number = 0;
    for (const auto& [damaged, kept] : files) {
        SCOPED_TRACE(damaged);
        WriteFile(file, damaged);
        Store store(file);
        EXPECT_NE(store.Problem(), "");
        for (const char* key : {"a", "b", "c", "d"}) {
            EXPECT_EQ(store.HasKey(key), std::ranges::count(kept, std::string_view(key)) == 1) << key;
        }
        store.SetInt("day", 1);
        EXPECT_TRUE(store.Save());
        // What is set aside must equal the damaged file byte for byte, since it is the only copy
        // of what did not read.
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
        const Store again(file);
        EXPECT_EQ(again.Problem(), "");
        // The entries kept from the damaged file are saved along with the new one, so the second
        // opening finds them in a whole file.
        EXPECT_EQ(again.HasKey("a"), store.HasKey("a"));
    }
}

TEST_F(StoreTest, SaysWhereADamagedFileWentAndWhatOfItIsKept) {
    // The messages differ for none, one and several entries. In the last text a and b are whole
    // and the key c is cut off, so 2 are counted.
    const std::pair<const char*, const char*> files[] = {
        {"[1]", "; it is set aside as store.json.damaged-1, and nothing in it could be read"},
        {R"({"a": 1, "b)", "; it is set aside as store.json.damaged-2, and the 1 entry that could be read is kept"},
        {R"({"a": 1, "b": 2, "c)",
         "; it is set aside as store.json.damaged-3, and the 2 entries that could be read are kept"},
    };
    for (const auto& [damaged, told] : files) {
        SCOPED_TRACE(damaged);
        WriteFile(file, damaged);
        const std::string problem = Store(file).Problem();
        EXPECT_TRUE(problem.starts_with(file.string() + " is damaged (")) << problem;
        EXPECT_TRUE(problem.ends_with(told)) << problem;
    }
}

// A folder that the player may not change, or a file that is fixed in place, keeps the damaged file where it is.
TEST_F(StoreTest, LeavesADamagedFileThatCannotBeMovedWhereItIsAndSaysSo) {
    const std::string damaged = R"({"day": 3, "x)";
    WriteFile(file, damaged);
    // The test may go on as another user, who needs a way into the temporary folder and the right
    // to read the file.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    const uid_t user = geteuid();
    // Renaming a file needs write permission on its folder, not on the file. Without it the store
    // can read the damaged file but cannot move it.
    fs::permissions(file.parent_path(), fs::perms{0555});
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);  // Permissions do not bind root.
    Store store(file);
    const std::string problem = store.Problem();
    store.SetInt("day", store.GetInt("day") + 1);
    const bool saved = store.Save();
    const std::string notSaved = store.Problem();
    // The results were gathered in variables, so that the user is back to the first one before
    // anything is checked or the folder is changed again.
    ASSERT_EQ(seteuid(user), 0);

    EXPECT_TRUE(problem.starts_with(file.string() + " is damaged (")) << problem;
    EXPECT_TRUE(
        problem.ends_with(") and cannot be set aside (Permission denied): it is left where it is, the 1 entry "
                          "that could be read is kept for this game, and nothing is saved over it"))
        << problem;
    EXPECT_TRUE(store.HoldsDamagedFile());
    EXPECT_FALSE(saved);
    EXPECT_EQ(notSaved, file.string() +
                            " was not saved: the damaged file in its place cannot be set aside "
                            "(Permission denied)");
    EXPECT_EQ(ReadFile(file), damaged);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));

    fs::permissions(file.parent_path(), fs::perms{0755});
    // The same store tries again: it first moves the damaged file aside and then writes day, which
    // was read as 3 and raised to 4 while nothing could be saved.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HoldsDamagedFile());
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), damaged);
    EXPECT_EQ(Store(file).GetInt("day"), 4);
}

// A file that ends early, or has something after its end, keeps every entry that was written whole before that point.
// A number that runs to the end of the file may have lost digits, so it is left out rather than changed.
TEST_F(StoreTest, KeepsTheEntriesBeforeACutOrAnyTrailingRubbish) {
    using Kept = std::map<std::string, std::string>;
    // A 4 at the very end could be the start of 42 and is dropped, but a space, a comma or a brace
    // after it proves it whole. null cannot grow longer and is kept. Broken syntax ends the
    // reading there, so b is lost after "[}", and 01 loses even its own entry; a number out of
    // range, as 1e400, costs only itself and c is still read.
    const std::pair<const char*, Kept> files[] = {
        {R"({"a": 1, "b": 4, )", {{"a", "1"}, {"b", "4"}}},
        {R"({"a": 1, "b": 4,)", {{"a", "1"}, {"b", "4"}}},
        {R"({"a": 1, "b": 4 )", {{"a", "1"}, {"b", "4"}}},
        {R"({"a": 1, "b": 4}x)", {{"a", "1"}, {"b", "4"}}},
        {R"({"a": 1, "b": 4)", {{"a", "1"}}},
        {R"({"TaskIndex": 1, "TasksListIndex": 3)", {{"TaskIndex", "1"}}},
        {R"({"a": 1, "v": 0)", {{"a", "1"}}},
        {R"({"a": 1, "v": 0.6)", {{"a", "1"}}},
        {R"({"a": 1, "v": -)", {{"a", "1"}}},
        {R"({"a": 1, "v": 2e)", {{"a", "1"}}},
        {R"({"a": 1, "v": "7)", {{"a", "1"}}},
        {R"({"a": 1, "v": nul)", {{"a", "1"}}},
        {R"({"a": 1, "v": null)", {{"a", "1"}, {"v", "nan"}}},
        {R"({"a": 1, "v": [2, "]")", {{"a", "1"}}},
        {R"({"a": "x", "b": 1e400, "c": 4, "d)", {{"a", "x"}, {"c", "4"}}},
        {R"({"a": 1, "b" 4})", {{"a", "1"}}},
        {R"({"a": 01, "b": 4})", {}},
        {R"({"a": 1, "v": [}, "b": 4})", {{"a", "1"}}},
        {R"({"a": 1, "v": {"w": [}}, "b": 4})", {{"a", "1"}}},
    };
    for (const auto& [damaged, kept] : files) {
        SCOPED_TRACE(damaged);
        WriteFile(file, damaged);
        const Store store(file);
        EXPECT_NE(store.Problem(), "");
        Kept read;
        for (const char* key : {"a", "b", "c", "d", "v", "TaskIndex", "TasksListIndex"}) {
            // Puts every kind into one map of texts: a string entry gives its text, and a number
            // falls through to the fallback, its float as text. A null shows up as "nan".
            if (store.HasKey(key)) read[key] = store.GetString(key, fmt::format("{}", store.GetFloat(key)));
        }
        EXPECT_EQ(read, kept);
    }
}

// A byte that is no text, or text written against the rules, costs only the entry that holds it. The message says
// what was wrong in words, and shows the byte escaped.
TEST_F(StoreTest, LosesOnlyTheEntryThatHoldsTextThatIsNoText) {
    // Two literals are split after an escape, because \xff followed by d would be read as one
    // longer hexadecimal escape. In the last case the key's \xC2\x9B is valid UTF-8, but a control
    // character, so the message escapes it too; that entry is lost for its value, true.
    const std::pair<std::string, std::string> files[] = {
        {"{\"TaskIndex\": 2, \"Od\xff"
         "d\": 1, \"DayCount\": 4}",
         R"(the key "Od\xFFd" holds a byte that is not text (\xFF))"},
        {"{\"TaskIndex\": 2, \"Name\": \"Tav\xc3\", \"DayCount\": 4}",
         R"("Name" holds a byte that is not text (\xC3))"},
        {"{\"TaskIndex\": 2, \"Name\": \"Ta\nvi\", \"DayCount\": 4}",
         R"("Name" holds a control character written as it is (\x0A))"},
        {R"({"TaskIndex": 2, "Name": "\ud800", "DayCount": 4})",
         R"("Name" holds an escape that stands for no character)"},
        {R"({"TaskIndex": 2, "Name": "\q", "DayCount": 4})", R"("Name" holds an unknown escape (\q))"},
        {"{\"TaskIndex\": 2, \"Name\xc2\x9b"
         "2J\": true, \"DayCount\": 4}",
         R"("Name\xC2\x9B2J" holds a true or false)"},
    };
    for (const auto& [damaged, told] : files) {
        SCOPED_TRACE(damaged);
        WriteFile(file, damaged);
        const Store store(file);
        EXPECT_EQ(store.GetInt("TaskIndex"), 2);
        EXPECT_EQ(store.GetInt("DayCount"), 4);
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_EQ(store.Problem(), fmt::format("{} is damaged ({}); it is set aside as store.json.damaged-1, and the 2 "
                                               "entries that could be read are kept",
                                               file.string(), told));
        // Frees the name, so that the next case is again set aside as damaged-1, as the expected
        // message says.
        fs::remove(file.string() + ".damaged-1");
    }
}

// However many numbers too large to read a file holds, every other entry is kept.
TEST_F(StoreTest, KeepsEveryEntryBesideManyNumbersTooLargeToRead) {
    std::string bytes = "{";
    // Each big number is a 1 with 400 zeros, far above the largest double of about 1.8e308, and a
    // small entry follows each one. Reading has to go on past 1500 such failures.
    for (int i = 0; i < 1500; ++i)
        bytes += fmt::format(R"("big {0}": 1{1}, "small {0}": {0}, )", i, std::string(400, '0'));
    bytes += R"("last": 7})";
    WriteFile(file, bytes);
    const Store store(file);
    // Only the first bad entry is named, however many there are.
    EXPECT_TRUE(store.Problem().starts_with(file.string() + R"( is damaged ("big 0" holds a number out of range))"))
        << store.Problem();
    for (int i = 0; i < 1500; ++i) {
        ASSERT_EQ(store.GetInt(fmt::format("small {}", i), -1), i);
        ASSERT_FALSE(store.HasKey(fmt::format("big {}", i)));
    }
    EXPECT_EQ(store.GetInt("last"), 7);
}

// A store as the game writes it, cut after every byte: each entry whose text lies wholly before the cut is kept with
// its value (a number only once something follows it), and nothing is kept with another value or that was not in the
// file.
TEST_F(StoreTest, KeepsEveryWholeEntryAtEveryCutOfARealStore) {
    Store written(file);
    const std::pair<const char*, int> whole[] = {
        {"AllowPurchaseAndRateMe", 1},
        {"AllowedTasks", 3},
        {"AllowedTasks [0]", 10},
        {"BonusTask", 21},
        {"CurrentLanguage", 10},
        {"DayCount", 12},
        {"Difficulty", 5},
        {"TaskIndex", 0},
        {"TasksListIndex", 1},
        {"TimeOfDay", 3},
        {"kuzgroupmutedFX", 0},
        {"typesadsavailable", 7},
        {"Offset", -273},
        {"Посылки за день", 4},
        {"Tavi \"7\"\t\\ ✉", 2},
    };
    for (const auto& [key, value] : whole) written.SetInt(key, value);
    // Each list adds one entry of its own and three tasks, so four lists make the 16 entries
    // counted below. List 2, task 1 holds 9 + 14 + 1 = 24.
    for (int list = 0; list < 4; ++list) {
        written.SetInt(fmt::format("TasksLists [{}]", list), 3);
        for (int task = 0; task < 3; ++task)
            written.SetInt(fmt::format("TasksLists [{}] [{}]", list, task), 9 + list * 7 + task);
    }
    const std::pair<const char*, float> numbers[] = {{"KUZMainVolume", 0.6f},
                                                     {"kuzgroupvolumeMUSIC", 0.35f},
                                                     {"kuzgroupvolumeFX", 1},
                                                     {"tiny", 1e-7f},
                                                     {"broken", std::nanf("")}};
    for (const auto& [key, value] : numbers) written.SetFloat(key, value);
    const std::pair<const char*, const char*> texts[] = {{"SceneNameBuffer", "IssuanceOfParcelsType3"},
                                                         {"roofColor", "7CC7B6"},
                                                         {"RateMeShownTime", "1800000123456"},
                                                         {"Имя", "Тави \"почтальон\"\n✉"},
                                                         {"empty", ""}};
    for (const auto& [key, value] : texts) written.SetString(key, value);
    ASSERT_TRUE(written.Save());
    const std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 900u);

    // One entry a line: where each begins and where its text ends, without the comma.
    struct Entry {
        std::string key;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Entry> entries;
    // Starts after the line with the opening brace and stops at the line that begins with the
    // closing one. This relies on Save writing one entry a line.
    for (std::size_t begin = bytes.find('\n') + 1; bytes.compare(begin, 1, "}") != 0;) {
        const std::size_t next = bytes.find('\n', begin) + 1;
        // next - 1 is the line break, and next - 2 the comma where there is one; the last entry
        // has none. For a line "a": 1, that begins at 2, next is 10 and the comma is at 8, so end
        // is 8 and the text covers 2 to 7.
        const std::size_t end = bytes[next - 2] == ',' ? next - 2 : next - 1;
        // Braces around the line make it a document of its own, so the parser undoes the escapes
        // in the key.
        const nlohmann::json line = nlohmann::json::parse("{" + bytes.substr(begin, end - begin) + "}");
        entries.push_back({line.begin().key(), begin, end});
        begin = next;
    }
    // Makes sure that the lines were split as intended: 15 + 16 + 5 + 5 = 41 entries. Otherwise
    // the loop below could pass while checking too few.
    ASSERT_EQ(entries.size(), std::size(whole) + 16 + std::size(numbers) + std::size(texts));
    // One past the closing brace: from there on the document is whole, even if the final line
    // break is missing.
    const std::size_t closed = bytes.rfind('}') + 1;

    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(bytes.substr(0, cut));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);  // no sync: it is only read
        const Store store(file);
        // Otherwise a new file would be set aside at nearly every cut. Where the store was whole
        // there is nothing to remove, which is no error.
        fs::remove(file.string() + ".damaged-1");
        ASSERT_EQ(store.Problem().empty(), cut >= closed);
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.key);
            const bool isNumber = bytes[entry.end - 1] != '"' && bytes[entry.end - 1] != 'l';  // "…" or null
            // For a number that ends at 20, a cut at 21 must keep it and a cut at 20 must not,
            // while a string or a null is whole at 20 already. A cut inside an entry is judged by
            // the value check below.
            if (entry.end < cut || (entry.end == cut && !isNumber)) {
                ASSERT_TRUE(store.HasKey(entry.key));
            } else if (entry.begin >= cut || (entry.end == cut && isNumber)) {
                ASSERT_FALSE(store.HasKey(entry.key));
            }
            // Catches a shortened value: Offset is -273, and a cut after -27 must not leave -27
            // behind. Both stores get the same fallbacks, so an entry of another kind compares
            // equal.
            if (store.HasKey(entry.key)) {
                ASSERT_EQ(store.GetInt(entry.key, -1), written.GetInt(entry.key, -1));
                ASSERT_EQ(store.GetString(entry.key, "-"), written.GetString(entry.key, "-"));
                const float number = written.GetFloat(entry.key, -1);
                // NaN does not equal even itself, so the entry written as NaN is let through by
                // the second test.
                ASSERT_TRUE(store.GetFloat(entry.key, -1) == number || std::isnan(number));
            }
        }
    }
}

// Keys and texts that hold bytes that are no UTF-8, or the characters that the file uses for such bytes, read back as
// they were written.
TEST_F(StoreTest, KeepsKeysThatAreNoTextApartAndLargeNumbersOutOfItsInts) {
    Store first(file);
    const char* texts[] = {"a\xff", "plain \uf780", "\uf7ff\uf780\xef", "\xc3", "Тави ✉"};
    for (const char* text : texts) first.SetString(fmt::format("text {}", text), text);
    first.SetInt("a\xff", 1);
    // Differs from the key before it in one byte that is not valid UTF-8. Replacing such bytes
    // with one common character would merge the two keys, and the later value would win.
    first.SetInt("a\xfe", 2);
    first.SetInt("plain \uf780", 3);
    first.SetInt("plain \x80", 4);
    // Ends with \xef, the first byte of a three-byte character whose other two are missing.
    first.SetInt("\uf7ff\uf780\xef", 5);
    ASSERT_TRUE(first.Save());
    const Store second(file);
    EXPECT_EQ(second.GetInt("a\xff"), 1);
    EXPECT_EQ(second.GetInt("a\xfe"), 2);
    EXPECT_EQ(second.GetInt("plain \uf780"), 3);
    EXPECT_EQ(second.GetInt("plain \x80"), 4);
    EXPECT_EQ(second.GetInt("\uf7ff\uf780\xef"), 5);
    for (const char* text : texts) EXPECT_EQ(second.GetString(fmt::format("text {}", text)), text);
    EXPECT_EQ(second.Problem(), "");

    // 4294967295 is 2^32 - 1, which would turn into -1 if it were cut down to an int. The fallback
    // of 7 must come back instead.
    WriteFile(file, R"({"big": 4294967295})");
    EXPECT_EQ(Store(file).GetInt("big", 7), 7);
}

// What cannot be read is no proof of damage: it is neither set aside nor replaced, and nothing is saved over it.
TEST_F(StoreTest, LeavesAFileThatCannotBeReadAlone) {
    const auto lockedAway = [&] {
        WriteFile(file, R"({"day": 3})");
        fs::permissions(file, fs::perms::none);
    };
    // Opening a pipe for reading normally waits for a writer, and here none comes, so the store
    // must notice what it is before it reads.
    const auto aPipe = [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
    const auto aFolder = [&] { fs::create_directories(file / "inside"); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"locked away", lockedAway}, {"a pipe", aPipe}, {"a folder", aFolder}};
    const uid_t user = geteuid();
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        make();
        const auto before = fs::status(file).type();
        fs::permissions(folder.Path(), fs::perms::all);
        // The folder is open to everyone, so moving or replacing the file would be allowed. That
        // it stays is then the store's own doing.
        fs::permissions(file.parent_path(), fs::perms::all);
        ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);  // Permissions do not bind root.
        Store store(file);
        EXPECT_TRUE(store.IsLeftAlone());
        EXPECT_NE(store.Problem(), "");
        store.SetInt("day", 9);
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(seteuid(user), 0);
        EXPECT_EQ(fs::status(file).type(), before);
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(StoreTest, WritesThroughALink) {
    const fs::path real = folder / "elsewhere/store.json";
    WriteFile(real, R"({"day": 3})");
    fs::create_directories(file.parent_path());
    // A relative target is resolved from the folder of the link, so it leads from data up and into
    // elsewhere.
    fs::create_symlink("../elsewhere/store.json", file);
    Store store(file);
    EXPECT_EQ(store.GetInt("day"), 3);
    store.SetInt("day", 4);
    ASSERT_TRUE(store.Save());
    // Renaming a draft over the link's own path would replace the link with a plain file and leave
    // the real one at 3.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(Store(real).GetInt("day"), 4);
}

TEST_F(StoreTest, SaysWhyItCannotSaveAndLeavesNoDraft) {
    // The first case puts a file where the data folder should be, so nothing can be created below
    // it. The second puts a folder at the name of the draft, store.json.new, so the draft cannot
    // be opened.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the data folder is a file", [&] { WriteFile(file.parent_path(), "x"); }},
        {"the draft's place is a folder", [&] { fs::create_directories(file.string() + ".new"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file.parent_path());
        make();
        Store store(file);
        store.SetInt("day", 1);
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.Problem(), "");
        // Asks for a regular file and not for mere existence, since in the second case the folder
        // of that name is still there.
        EXPECT_FALSE(fs::is_regular_file(file.string() + ".new"));
    }
}

TEST_F(StoreTest, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
    WriteFile(file, R"({"day": 3})");
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    const uid_t user = geteuid();
    const uid_t nobody = 65534;
    // Goes back to the first user before changing permissions, because only the owner or root may
    // do so, and gives up root's rights only for the read-only part.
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
    // The change to 4 lives only in the first store's memory; a new one still reads 3 from the
    // file.
    EXPECT_EQ(Store(file).GetInt("day"), 3);

    setReadOnly(false);
    // No value is set again: the failed save must have left the change waiting to be written.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Store(file).GetInt("day"), 4);
}

TEST_F(StoreTest, AKillDuringASaveLeavesTheOldStoreOrTheNew) {
    // Writes the same generation at both ends of the file with 20,000 bytes between them, whether
    // entries go by the order of writing or of the alphabet. A file that mixes two saves would
    // show two different numbers.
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
            // Opens what the last killed process left, possibly with a draft beside it, and counts
            // on from there.
            Store store(file);
            saveNext(store);
            // Tells the parent that one save is complete. The saves after it run without end,
            // until the kill lands in or between them.
            close(started[1]);
            while (true) {
                saveNext(store);
            }
        }
        // The parent must close its own copy of the writing end, or the read below would wait
        // forever; it returns 0 once the child has closed the other.
        close(started[1]);
        char unused = 0;
        EXPECT_EQ(read(started[0], &unused, 1), 0);
        close(started[0]);
        // The wait grows by 37 microseconds a round, from 0 to 3663, so that the kills fall at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(child, SIGKILL);
        // Once this returns the child is gone and can no longer change the file that is checked
        // next.
        waitpid(child, nullptr, 0);

        const Store store(file);
        ASSERT_EQ(store.Problem(), "");
        // The child finished at least one save before the kill, so the number must have grown; an
        // equal one would mean that a completed save was lost.
        ASSERT_GT(store.GetInt("first"), generation);
        generation = store.GetInt("first");
        ASSERT_EQ(store.GetInt("zenith"), generation);
    }
}

}  // namespace
}  // namespace engine
