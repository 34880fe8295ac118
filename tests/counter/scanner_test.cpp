/*
 * Plays the baggage scanner at both ages, and checks its layout on screens of several widths and
 * its conveyor alone. The Scanner fixture decides what a box holds before it is sent, which takes
 * chance out of the result. Play alternates between waiting for a decision and sending a box or
 * pressing a button; the controller's game2plus flag falls when an action is accepted and rises
 * when the next one is due. A helper for hidden boxes also rubs the close view clear.
 */
#include "counter/scanner/scaner_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/element.h"
#include "playtest/child/child.h"
#include "support/game.h"

namespace {

/// The scanner, in which a test says what the first box holds before it sends it.
struct Scanner : support::Game {
    // The base loads the scene and the members find their objects before the body runs, so the
    // wait can already use the controller. Tests start at the first decision.
    explicit Scanner(int age, int width = 1280, int height = 720)
        : Game({.scene = "Scanner", .age = age, .width = width, .height = height}), isYoungest(age == 2) {
        AwaitDecision();
    }

    void AwaitDecision() {
        ASSERT_TRUE(RunUntil([&] { return controller->game2plus; }, 60));
    }

    void Send(Ref<Box> box) {
        // The youngest sends a box by a tap, the older child by dragging it to the belt.
        Play(isYoungest ? playtest::Tap(box->Owner()) : playtest::Drag(box->Owner(), Find("BagParent")));
        // Seeing the flag fall shows that the box was accepted. Without this, the next
        // AwaitDecision could return at once on the old decision.
        ASSERT_TRUE(RunUntil([&] { return !controller->game2plus; }, 5));
    }

    /// Sends box 2 as the hidden one, and rubs it clear.
    void OpenCloseView(bool withSword) {
        // The contents must be settled before the box is sent; a clean box gets glasses in place
        // of the sword.
        boxes[2]->isHidden = true;
        boxes[2]->hasRestricted = withSword;
        boxes[2]->restrictedItem = withSword ? Items::Sword : Items::Glasses;
        Send(boxes[2]);
        // Rubbing has no effect to rely on until the handle can move, so the strokes wait for it.
        ASSERT_TRUE(RunUntil([&] { return controller->scanerHandleMove; }, 60));
        // Four strokes across the screen, one through the middle of each quarter of its height.
        screen = Find("CloseScreen")->Get<Sprite>()->WorldBounds();
        for (int row = 0; row < 4; ++row) {
            // The strokes lie at 1/8, 3/8, 5/8 and 7/8 of the height, counted from the top.
            const float y = screen.max.y - (row + 0.5f) * screen.Size().y / 4;
            // The view must still need rubbing before every stroke, so all four are required and
            // three are not enough.
            EXPECT_TRUE(controller->scanerHandleMove) << "clean before the row at " << y;
            Play(playtest::Drag(playtest::ScreenPointOf(Vec3(screen.min.x, y)),
                                playtest::ScreenPointOf(Vec3(screen.max.x, y))));
        }
        AwaitDecision();
    }

    bool isYoungest;
    /// The close view's screen, which goes dark once the pictures are laid out.
    Bounds screen;
    Ref<ScanerController> controller = *ScanerController::instance;
    // Refers to the spawner's own list and is no copy, so changes to a box reach the game.
    std::vector<Ref<Box>>& boxes = (*BoxSpawn::instance)->spawnedBoxes;
};

class ScannerAtAge : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Scanner, ScannerAtAge, testing::Values(2, 5));

TEST_P(ScannerAtAge, TheChildFinishesAndTheTaskEndsOnce) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        support::Game game({.scene = "Scanner", .age = GetParam(), .seed = seed});
        game.AddPlayer(playtest::Child());
        // The name of the active scene is the sign of the end, whichever scene follows.
        EXPECT_TRUE(game.RunUntil([] { return Stage::Active()->Name() != "Scanner"; }, 300)) << "seed " << seed;
        EXPECT_EQ(game.TasksEnded(), 1);
    }
}

TEST_P(ScannerAtAge, AMissedThingKeepsTheNextBoxOnTheCartAndTheOfficerTakesTheScannedOne) {
    Scanner game(GetParam());
    const auto scanned = game.boxes[2];
    scanned->isHidden = false;
    // Openly restricted but sent on without being dealt with, which makes it the missed thing.
    scanned->hasRestricted = true;
    EXPECT_FALSE(game.boxes[0]->Get<BoxCollider>()->IsEnabled());
    game.Send(scanned);
    // Box 0 can be taken once box 2 has left the cart.
    EXPECT_TRUE(game.boxes[0]->Get<BoxCollider>()->IsEnabled());
    game.AwaitDecision();

    // Noted before the attempt, because the box may move a little and must return to within 0.06
    // of this place.
    const Vec3 onCart = game.boxes[3]->Owner().Position();
    game.Send(game.boxes[3]);
    game.AwaitDecision();
    // The reference is empty since the scanned box no longer exists. Box 1 stays closed below
    // because box 3 has not left.
    EXPECT_FALSE(scanned);
    EXPECT_FALSE(game.controller->currentBox);
    EXPECT_LT(Distance(game.boxes[3]->Owner().Position(), onCart), 0.06f);
    EXPECT_FALSE(game.boxes[1]->Get<BoxCollider>()->IsEnabled());
}

TEST_P(ScannerAtAge, ASecondOkSendsACleanHiddenBoxAway) {
    Scanner game(GetParam());
    game.OpenCloseView(false);
    EXPECT_FALSE(game.boxes[0]->Get<BoxCollider>()->IsEnabled()) << "the close view covers the cart";
    // Each press leads to a decision, so the second one waits for the first to be dealt with and
    // is not lost.
    for (int press = 0; press < 2; ++press) {
        game.Play(playtest::Tap(Find("Ok_Button")));
        game.AwaitDecision();
    }
    EXPECT_FALSE(game.controller->currentBox);
    EXPECT_TRUE(game.boxes[0]->Get<BoxCollider>()->IsEnabled());
    game.RunFor(6);
    EXPECT_LT(Distance(game.boxes[2]->Owner().Position(), Find("BagStop4")->Position()), 0.01f);
}

TEST_P(ScannerAtAge, TheHintedIconAnswersATapOnlyForTheYoungest) {
    Scanner game(GetParam());
    game.OpenCloseView(true);
    // A wrong icon first, then eleven seconds without success, after which the hint must pulse the
    // sword that this box was given.
    game.Play(playtest::Tap(Find("PistolIcon")));
    game.RunFor(11);
    ASSERT_TRUE(game.controller->pulsingObject == Find("SwordIcon"));
    game.Play(playtest::Tap(Find("SwordIcon")));
    // For the youngest the tap is accepted and the item is on its way; for the older child it
    // changes neither the flag nor the state.
    EXPECT_EQ(game.controller->game2plus, !game.isYoungest);
    EXPECT_EQ(game.controller->dragItemState == DragItemState::item, game.isYoungest);
}

TEST(Scanner, TheRestrictedPanelStaysOnScreenAndClearOfTheMonitorAtEveryAspect) {
    // The monitor's frame stands this far above its screen, and the panel keeps a little more clear of it.
    constexpr float FrameAboveScreen = 0.37f;
    constexpr float Room = 0.1f;
    // With a height of 1080 these are 4:3, 16:9 and 20:9.
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        Scanner game(5, width, 1080);
        game.OpenCloseView(true);
        game.RunFor(1);
        const Bounds panel = Find("RestrictedPanel")->ChildAt("Board")->Get<Sprite>()->WorldBounds();
        // The gap is taken in world units and must exceed 0.47.
        EXPECT_GT(panel.min.y - game.screen.max.y, FrameAboveScreen + Room);

        // From here on the check is in screen units, since the Return button knows only its place
        // on the screen.
        const Rect onScreen{playtest::ScreenPointOf(panel.min), playtest::ScreenPointOf(panel.max)};
        const Rect whole{{}, Screen::Size()};
        EXPECT_TRUE(whole.Contains(onScreen.min) && whole.Contains(onScreen.max));
        EXPECT_FALSE(onScreen.Overlaps(Find("Return")->Get<Element>()->ScreenRect()));
    }
}

// In the opening view the poster of restricted things hangs on the wall beside the map button.
TEST(Scanner, TheWallPosterKeepsRoomFromTheMapButtonAtEveryAspect) {
    // Turns a sprite's world bounds into a screen rectangle, so that it can be compared with the
    // button's.
    const auto screenBox = [](Ref<SceneObject> part) {
        const Bounds world = part->Get<Sprite>()->WorldBounds();
        return Rect{playtest::ScreenPointOf(world.min), playtest::ScreenPointOf(world.max)};
    };
    for (const int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        Scanner game(5, width, 1080);
        // A twentieth of the height, 54 at 1080. The button is widened by this on all sides, so
        // touching the margin already fails.
        const float room = 0.05f * Screen::Size().y;
        const Rect poster = screenBox(Find("poster"));
        const Rect button = Find("Return")->Get<Element>()->ScreenRect();
        EXPECT_FALSE(poster.Overlaps({button.min - Vec2(room, room), button.max + Vec2(room, room)}));
    }
}

TEST(Scanner, AConveyorPassesItsQueuedPointsAndLetsGoAtTheLast) {
    support::Game game;
    game.Build(R"(
- {name: Belt, Conveyor: {}, children: [{name: Load, DragGame_Child: {}}]}
- {name: A, position: [2, 0]}
- {name: B, position: [2, 2]}
)");
    const auto belt = FindComponent<Conveyor>();
    // Two units to A and two more to B take two seconds together, so the belt runs at 2 units a
    // second and does not pause at A.
    belt->Move("A");
    belt->MoveAddQueue("B");
    const double start = game.Seconds();
    ASSERT_TRUE(game.RunUntil([&] { return !belt->MoveCheck(); }, 5));
    EXPECT_NEAR(game.Seconds() - start, 2, 0.1);
    EXPECT_EQ(Find("Load")->Position(), Vec3(2, 2, 0));
    // At the last point the load is released to the top of the scene, and stays exactly at B.
    EXPECT_FALSE(Find("Load")->Parent());
}

}  // namespace
