/*
 * Plays the CallConsumer scene from outside, by taps and waiting, and checks how its calls and its
 * office cut scenes lead to a single end of the task. The Call fixture loads the scene and then
 * holds on to its consumer and the overlay; the tests wait for a phase with the Await helpers,
 * act, and compare displays, traces and the number of tasks ended. Waits are in game seconds and
 * have limits, so a stuck scene fails rather than hangs.
 */
#include "counter/call/call_consumer.h"
#include "counter/call/office_cut_scene.h"
#include "engine/animation/animator.h"
#include "engine/ui/world_text.h"
#include "framework/state/game_settings.h"
#include "framework/ui/overlay_canvas.h"
#include "playtest/child/child.h"
#include "support/game.h"

namespace {

struct Call : support::Game {
    Call() : Game({.scene = "CallConsumer"}) {}

    void AwaitOffice() {
        // A failed ASSERT leaves this helper alone, and the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([] { return bool(*CutSceneOfficeController::instance); }, 60));
    }
    void AwaitKeypad() {
        ASSERT_TRUE(RunUntil([&] { return call->input; }, 60));
    }
    void ExpectOneEnd(double limitSeconds) {
        // The reference turns empty when the consumer is gone, which is how the end is noticed.
        // The count then tells one end from a repeated one.
        EXPECT_TRUE(RunUntil([&] { return !call; }, limitSeconds));
        EXPECT_EQ(TasksEnded(), 1);
    }
    void Dial(int digit) { Play(playtest::Tap(Find(fmt::format("Button_{}", digit)))); }

    // Members are initialised after the base, so the scene is already loaded when these two are
    // looked up.
    Ref<CallConsumer> call = FindComponent<CallConsumer>();
    Ref<Quorvel::CanvasUIController> overlay = Quorvel::CanvasUIController::instance();
};

TEST(Call, TheChildMakesThreeCalls) {
    // Declared before the game, so it outlives it and can still take messages logged while the
    // game is torn down.
    std::vector<std::string> ends;
    Call game;
    Log::Written += Unowned([&](const LogRecord& record) {
        if (record.message.starts_with("CutScene ended")) ends.push_back(record.message);
    });
    game.AddPlayer(playtest::Child());
    game.ExpectOneEnd(100);
    EXPECT_EQ(std::ranges::count(game.Traced("scene"), "CutSceneOffice"), 3);
    EXPECT_EQ(ends, std::vector<std::string>(3, "CutScene ended True"));
}

TEST(Call, OnlyTheRightDigitShowsAndHelpDialsTheRest) {
    Call game;
    game.AwaitKeypad();
    const std::string number = game.call->stickerNumber->text;
    // One above the right digit is wrong for any digit, and the remainder turns 9 into 0.
    game.Dial((game.call->clientNumber[0] + 1) % 10);
    game.Play(playtest::Tap(Find("ConfirmButton")));
    EXPECT_EQ(game.call->phoneDisplay->text, "");
    EXPECT_FALSE(game.call->confirm);

    game.Dial(game.call->clientNumber[0]);
    // Nine seconds after the right digit it still stands alone; within four more, help has dialled
    // the rest.
    game.RunFor(9);
    EXPECT_EQ(game.call->phoneDisplay->text, number.substr(0, 1));
    game.RunFor(4);
    EXPECT_EQ(game.call->phoneDisplay->text, number);
}

TEST(Call, HelpMakesEveryCallForAChildWhoOnlyWatches) {
    // No player is added and nothing is tapped, so the scene must reach its end by itself.
    Call game;
    EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 200));
    EXPECT_EQ(std::ranges::count(game.Traced("sound"), "zq-47"), 3);
}

TEST(Call, AnOfficeThatHasGoneLeavesNoSkipAndTheNextOneEndsTheTaskOnce) {
    Call game;
    game.AwaitOffice();
    game.AwaitKeypad();
    EXPECT_FALSE(game.overlay->skipButton->IsActive());
    EXPECT_FALSE(game.overlay->OnSkipButtonClickEvent);

    game.AwaitOffice();
    game.RunFor(2);
    game.Play(playtest::Tap(game.overlay->skipButton));
    game.ExpectOneEnd(5);
}

TEST(Call, ASkipJustBeforeTheLastTalkEndsCountsOnce) {
    Call game;
    // Must be set before the office opens: with a single client the first office is also the last,
    // so its own ending and the skip compete to end the task.
    game.call->clientsCount = 1;
    game.AwaitOffice();
    const auto office = *CutSceneOfficeController::instance;
    // Waits for the flag to rise and then to fall. Waiting for false alone could succeed before
    // the call was answered.
    for (const bool onThePhone : {true, false}) {
        ASSERT_TRUE(game.RunUntil([&] { return office->tavvi->GetBool("isCallAnswer") == onThePhone; }, 30));
    }
    // Tuned to the length of the last talk, so that the tap lands shortly before it ends. A change
    // to that length needs a new number here.
    game.RunFor(1.8);
    game.Play(playtest::Tap(game.overlay->skipButton));
    game.ExpectOneEnd(5);
}

TEST(Call, TheCalendarFollowsTheDay) {
    Call game;
    // Set after the scene has loaded and with no frame run before the check, so the pages must
    // react to the change itself.
    GameSettings::DayCount().SetValue(12);
    for (const auto* page : {"Page1", "Page2"}) EXPECT_EQ(Find(page)->GetInChildren<WorldText>()->text, "12");
}

}  // namespace
