/*
 * Checks small helpers one by one: a typed value store, random pickers, an encryption tool, two
 * scene components and a screenshot taker. The pure helpers are called directly, while the
 * components are built from a text description and observed as the game's clock is moved on. The
 * screenshot test also changes the process's working folder, which it must put back for whatever
 * runs next.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/cipher.h"
#include "engine/render/screen.h"
#include "services/core/buffer_manager.h"
#include "services/core/designer_components.h"
#include "services/core/encryption_tool.h"
#include "services/core/random_choice.h"
#include "services/core/screen_shoot_taker.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using namespace KUZ;

TEST(BufferManager, GivesAValueOnlyForItsOwnKeyAndType) {
    support::Bench bench;
    BufferManager::SetVar(BufferManagerVars::HighScore, 7);
    EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::HighScore), 7);
    // The stored value is an int, so asking for a float returns the fallback instead of converting
    // 7.
    EXPECT_EQ(BufferManager::GetVar(BufferManagerVars::HighScore, 0.5f), 0.5f);
    // Without an explicit fallback a missing value comes back as 0.
    EXPECT_EQ(BufferManager::GetVar<int>(1), 0);
    BufferManager::RemoveVar(BufferManagerVars::HighScore);
    EXPECT_EQ(BufferManager::GetVar(BufferManagerVars::HighScore, -1), -1);
}

TEST(RandomList, DealsEverythingOnceAndShufflesOnlyAfterABiggerChange) {
    support::Bench bench;
    RandomList<int> list({1, 2, 3, 4, 5, 6, 7, 8});
    std::set<int> dealt;
    for (int i = 0; i < 8; ++i) dealt.insert(list.Get());
    EXPECT_EQ(dealt.size(), 8u);

    for (const bool shuffles : {false, true}) {
        // Growing from 8 to 9 entries keeps the order on the next Get, and growing to 10
        // reshuffles. The copy is taken after push_back so that only a change made by Get counts.
        list.push_back(9);
        const std::vector<int> before = list;
        list.Get();
        EXPECT_EQ(list != before, shuffles);
    }
}

TEST(WeightedRandom, FindsTheFirstEntryNotBelowTheNeedleAndNeverPassesTheEnd) {
    // Weights 1, 1, 2 become running shares of the total: 0.25, 0.5 and 1. A needle of 0.25 still
    // belongs to entry 0 and 0.3 to entry 1, while 1.001, beyond the last share, is held to the
    // last entry.
    const auto lookups = WeightedRandom::CalcLookups({1, 1, 2});
    for (const auto& [needle, index] : {std::pair{0.0f, 0}, {0.25f, 0}, {0.3f, 1}, {1.0f, 2}, {1.001f, 2}}) {
        EXPECT_EQ(WeightedRandom::binary_search(needle, lookups), index) << needle;
    }
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST(EncryptionTool, RestoresWhatItHidAndRefusesTheRest) {
    support::Game game({.settings = "encryption_key: " + std::string(32, 'k')});
    const EncryptionTool tool;
    // Numbers are encrypted as the Base64 text of their bytes, lowest byte first: 1 is 01 00 00
    // 00, which reads "AQAAAA==".
    EXPECT_EQ(tool.DecryptString(tool.EncryptInt(1)), "AQAAAA==");
    EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(-70'000)), -70'000);
    EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(0.1f)), 0.1f);
    EXPECT_THROW(tool.DecryptString("not Base64!"), CipherError);
    // This text decrypts well but holds a single byte, too few for an int, so the length is
    // checked as well.
    EXPECT_THROW(tool.DecryptInt(tool.EncryptString("AQ==")), CipherError);
}

TEST(DestroyWithDelay, CountsDownOnlyFromItsBoundEvent) {
    support::Game game;
    const auto effect = game.Build("- {name: effect, DestroyWithDelay: {seconds: 1}}");
    // Twice the configured delay passes first, to show that the countdown does not begin with the
    // object's creation.
    game.RunFor(2);
    effect->Call("OnStart");
    game.RunFor(0.9);
    EXPECT_TRUE(effect);
    game.RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST(ObsoletedTemplateComponent, ComplainsWhereItIsAndSwitchesItsObjectOff) {
    support::Game game;
    const auto old = game.Build("- {name: OldSign, ObsoletedTemplateComponent: {comment: use Props/Sign}}");
    EXPECT_TRUE(old->IsActiveSelf()) << "until its first frame";
    game.Step();
    EXPECT_FALSE(old->IsActiveSelf());
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre("Game object OldSign on scene Blank are obsoleted: use Props/Sign"));
}

TEST(ScreenShootTaker, TakesOneSeriesAtATimeAndRestoresTheScreen) {
    const support::TempFolder folder;
    support::Game game;
    game.RunFor(1);
    const auto taker = Utility::ScreenShootTaker::Create(Key::F12, Key::F11, true);
    taker->resolutions = {{320, 180, 2}, {300, 300, 1}};
    std::vector<bool> shutter;
    taker->OnScreenShutter += Unowned([&](bool open) {
        shutter.push_back(open);
        // Asks for another shot while one is being taken. The request must be ignored, otherwise
        // there would be more files or more shutter signals.
        if (open) taker->TakeScreenShot(Key::F12);
    });

    const auto workingFolder = std::filesystem::current_path();
    // Shots are written relative to the working folder. It is restored before the assertions,
    // since a failing ASSERT leaves the test at once.
    std::filesystem::current_path(folder.Path());
    game.Play(playtest::HitKey(Key::F12));
    game.RunFor(0.5);
    std::filesystem::current_path(workingFolder);

    const std::vector<std::filesystem::path> shots(std::filesystem::directory_iterator(folder.Path()), {});
    ASSERT_EQ(shots.size(), 1u);
    // 320 by 180 at a scale of 2 gives 640 by 360.
    EXPECT_TRUE(shots[0].string().ends_with("(640x360).png"));
    EXPECT_EQ(shutter, (std::vector{true, false}));
    EXPECT_EQ(Screen::Width(), 1280);
}

}  // namespace
