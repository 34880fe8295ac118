/*
 * Exercises the developer tools by key and by tap: leaving or ending tasks, clearing preferences,
 * changing speed, taking pictures, the frame rate read-out and the log console. Most tests switch
 * the tools on with the developer setting; the first leaves it out and expects the same inputs to
 * do nothing. Positions are given as shares of the screen, so they do not depend on its size.
 */
#include <filesystem>

#include "ads_devtools/characters.h"
#include "ads_devtools/tools/custom_console.h"
#include "ads_devtools/tools/debug_tools.h"
#include "engine/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/ui/containers.h"
#include "framework/state/game_settings.h"
#include "support/game.h"

namespace {

using namespace playtest;
using Torvane::Debuging::CustomConsole;
using Torvane::Debuging::FPSCounter;

/// Shares of the screen, from its top left corner.
Routine TapShare(float x, float y) {
    // Taps count y from the bottom, so a share of 0.92 from the top becomes 0.08 of the height.
    return TapAt(Vec2(x, 1 - y) * Screen::Size());
}

TEST(DeveloperTools, AreDeadInTheShippedGame) {
    support::Game game;
    // The tools are put into the scene on purpose, so what is tested is that they stay idle there,
    // not that they are missing.
    game.Build("- {name: Tools, DebugCompleted: {}, HiResScreenShots: {}, PlayerPrefsCleaner: {}, CustomConsole: {}}");
    game.RunFor(1);
    Prefs().SetInt("kept", 1);
    for (const Key key : {Key::E, Key::R, Key::I}) game.Play(HitKey(key));
    game.Play(TapShare(0.04f, 0.92f));
    game.RunFor(2);
    EXPECT_EQ(Stage::Active()->Name(), "Blank");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Prefs().HasKey("kept"));
}

TEST(DeveloperTools, LeaveAPlayingTask) {
    support::Game game({.scene = "FindParcelsType1", .age = 2, .settings = "developer: true"});
    game.RunFor(2);
    // R leaves the task without counting it as ended; E, further down, does count.
    game.Play(HitKey(Key::R));
    ASSERT_TRUE(game.RunUntilScene("GameMap", 2));
    EXPECT_EQ(game.TasksEnded(), 0);

    game.RunFor(1);
    game.Play(TapShare(0.78f, 0.03f));
    game.Snap("scene_buttons");
    // 5.5 / 32 is the middle of the sixth row when the height is divided into 32.
    game.Play(TapShare(0.9f, 5.5f / 32));
    ASSERT_TRUE(game.RunUntilScene("FindParcelsType1", 1));
    game.RunFor(2);
    game.Play(HitKey(Key::E));
    game.RunFor(2);
    EXPECT_EQ(game.TasksEnded(), 1);

    game.Play(TapShare(0.04f, 0.92f));
    EXPECT_FALSE(Prefs().HasKey("Difficulty"));
}

TEST(DeveloperTools, ChangeTheSpeedAndTakePictures) {
    support::Game game({.settings = "developer: true"});
    for (int i = 0; i < 42; ++i) game.Play(HitKey(Key::O));
    game.Play(HitKey(Key::P));
    EXPECT_FLOAT_EQ(Time::Scale(), 2.95f);
    for (const Key key : {Key::I, Key::S, Key::L, Key::K, Key::U}) game.Play(HitKey(key));
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        ASSERT_EQ(FindComponent<FPSCounter>()->_curFps.text, "FPS: 60.0") << "a pause must not spoil the mean";
    }

    // One picture has the screen's width and one is larger. A set hides repeats, so the number of
    // files is not checked.
    std::set<int> widths;
    for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder())) {
        if (file.path().extension() == ".png") widths.insert(Bitmap::Load(file.path())->width);
    }
    EXPECT_EQ(widths, (std::set{1280, 3300}));
}

// The game counts a frame as 0.1 s at most, but the read-out gives the rate at which frames really come.
TEST(DeveloperTools, ReadTheRealRateOfSlowFrames) {
    support::Game game({.settings = "developer: true"});
    const auto counter = FindComponent<FPSCounter>();
    for (const float seconds : {0.25f, 1.0f / 60}) {
        // Both rates run for 12 s: 48 frames of 0.25 s, then 720 of 1/60 s. Counting the slow
        // frames as 0.1 s would read 10.0 instead of 4.0, and the second round shows that the
        // minimum forgets the slow frames.
        for (int frame = 0; frame < 12 / seconds; ++frame) game.Engine().Tick(seconds, {});
        const std::string rate = fmt::format("{:.1f}", 1 / seconds);
        EXPECT_EQ(counter->_curFps.text, "FPS: " + rate);
        EXPECT_EQ(counter->_minFps.text, "MIN: " + rate);
    }
}

TEST(Console, FiltersCollapsesAndTrims) {
    support::Game game({.scene = "MainMenu", .settings = "developer: true"});
    game.RunFor(1);
    game.Play(TapShare(0.45f, 0.04f));
    const auto console = FindComponent<CustomConsole>();
    // A reference, so it follows the label as the console rewrites it.
    const std::string& shown = Find("Content/Text")->Get<Label>()->text;
    game.Play(Tap(Find("ClearButton")));

    console->HandleLog("dropped", "", LogLevel::Error);
    for (int i = 0; i < 3; ++i) Log::Warning("again");
    const std::string entry = "<color=yellow>【WARNING】: \nagain</color>\n\n";
    EXPECT_EQ(shown, entry);
    // This tap turns collapsing off, and the three equal warnings appear one by one.
    game.Play(Tap(Find("Background")));
    Log::Info("next");
    EXPECT_EQ(shown, entry + entry + entry + "【LOG】: \nnext\n\n");
    game.Step();
    game.Snap("console");

    // 42 characters; the heading with its line break adds 8 and the two closing breaks 2, which
    // makes the 52 used below.
    const std::string line = "Длинная строка, которой наполняется журнал";
    while (KUZ::CharacterCount(shown) <= 14000 - 52) Log::Info("{}", line);
    const int before = KUZ::CharacterCount(shown);
    // The loop stops above 13,948, so this entry passes the limit of 14,000 and 5,000 characters
    // are cut. The count is of characters, not bytes.
    Log::Info("{}", line);
    EXPECT_EQ(KUZ::CharacterCount(shown), before + 52 - 5000);
}

TEST(Console, SpringsBackWhenPulledPastItsEnd) {
    support::Game game({.settings = "developer: true"});
    game.RunFor(1);
    game.Play(TapShare(0.45f, 0.04f));
    // Enough lines to overfill the view, so that there is an end to pull past.
    for (int i = 0; i < 50; ++i) Log::Info("line {}", i);
    game.RunFor(0.1);
    const auto content = FindComponent<ScrollView>()->content;
    const Vec2 rest = content->AnchoredPosition();
    Press({640, 500});
    game.Play(MoveTo({640, 200}, 0.3f));
    // Measured while the pointer is still down; the content starts back once it is released.
    EXPECT_LT(content->AnchoredPosition().y, rest.y - 30);
    Release();
    game.RunFor(1.5);
    EXPECT_CLOSE(content->AnchoredPosition(), rest, 0.5f);
}

}  // namespace
