/*
 * Checks the shared parts of the counter games: dragging and tapping items onto targets, panels
 * that slide in from the screen's edges, a walker with a queue of points, and a keypad whose
 * announced key blinks. The scenes are small ones written in the test as text, so positions and
 * sizes are known and results can be worked out by hand. The drag tests gather the game's events
 * into one string, which checks their order as well as their number.
 */
#include "counter/shared/drag_game.h"

#include "counter/shared/keypad.h"
#include "counter/shared/panel_align.h"
#include "counter/shared/player_controller.h"
#include "engine/animation/animator.h"
#include "support/game.h"

namespace {

using playtest::Drag;
using playtest::ScreenPointOf;

// The least that makes a DragGame playable: the flag picks, frame by frame, whether taps or drags
// are handled.
class PlainGame final : public DragGame {
public:
    bool byTap = false;

private:
    void Update() override { byTap ? UpdateEasy() : UpdateHard(); }
};

class DragGameTest : public testing::Test {
protected:
    DragGameTest() {
        // The hat is of type mama, so the object at (4, 0) is its right target and papa at (0, 2)
        // must refuse it.
        session.Build(R"(
- {name: hat, position: [-4, 0], Sprite: {size: [1, 1], order: 3}, BoxCollider: {}, DragGame_Child: {type: mama}}
- {name: papa, position: [0, 2], BoxCollider: {size: [2, 2]}, DragGame_Parent: {type: pApa}}
- {name: mama, position: [4, 0], BoxCollider: {size: [2, 2]}, DragGame_Parent: {type: mama}})");
        hat = Find("hat");
        game = CreateObject("game")->Add<PlainGame>();
        // The events belong to the class and not to this game, and the handlers write to this
        // fixture, so they must be in place before StartGame.
        DragGame::OnItemTaken += Unowned([this] { heard += "taken "; });
        DragGame::OnDropWrongNoPar += Unowned([this] { heard += "refused "; });
        DragGame::OnDropCorrect += Unowned([this](auto, auto target) { heard += target->Owner().name + " "; });
        DragGame::OnGameFinished += Unowned([this] { heard += "finished"; });
        game->OverrideLevelParams(1, false, "");
        game->StartGame();
        session.RunFor(2);  // the opening fade keeps taps away
    }

    // Comes before the session, so it is destroyed after it and the handlers can write to it until
    // the session is gone.
    std::string heard;
    support::Game session;
    Ref<SceneObject> hat;
    Ref<PlainGame> game;
};

TEST_F(DragGameTest, MissedItemsGoHomeAndOnlyTheRightTargetFinishes) {
    // The first miss lands on papa and is refused; the second lands on nothing, so it adds no word
    // beyond "taken".
    for (const Vec3 miss : {Vec3(0, 2), Vec3(0, -3)}) {
        session.Play(Drag(ScreenPointOf(hat), ScreenPointOf(miss)));
        // While flying home the hat is drawn 100 above its own order of 3 and has no active
        // collider, so it cannot be picked up in flight. Both the place and the order are back
        // after the flight.
        EXPECT_EQ(hat->Get<Sprite>()->order, 103);
        EXPECT_FALSE(hat->Get<BoxCollider>()->IsEnabled());
        session.RunFor(1.5);
        EXPECT_CLOSE(hat->Position(), Vec2(-4, 0), 0.05f);
        EXPECT_EQ(hat->Get<Sprite>()->order, 3);
    }
    session.Play(Drag(hat, Find("mama")));
    // Three takes: refused by papa, dropped on nothing, accepted by mama.
    EXPECT_EQ(heard, "taken refused taken taken mama finished");
    EXPECT_FALSE(game->game);
}

TEST_F(DragGameTest, ATapFindsTheTargetUnlessTheNameIsFilteredOut) {
    game->byTap = true;
    // The last argument filters by part of the name: "shoe" does not occur in "hat", while "ha"
    // does. A tap reports no "taken", so the accepted one gives just the target and the end.
    game->OverrideLevelParams(1, true, "shoe");
    session.Play(playtest::Tap(hat));
    EXPECT_EQ(heard, "");
    game->OverrideLevelParams(1, true, "ha");
    session.Play(playtest::Tap(hat));
    EXPECT_EQ(heard, "mama finished");
}

TEST(PanelAlign, SlidesBetweenItsAnchorsAndKeepsItsSizeOnTheScreen) {
    struct Case {
        const char* edge;
        Vec2 shown, hidden;
    };
    support::Game game;
    const auto camera = Camera::Main();
    // Places are fractions of the screen, so a hidden one lies below 0 or above 1. The top panel
    // moves by 0.2, the others by 0.4.
    for (const auto& [edge, shown, hidden] : {Case{"left", {0.1f, 0.5f}, {-0.3f, 0.5f}},
                                              {"right", {0.9f, 0.5f}, {1.3f, 0.5f}},
                                              {"top", {0.5f, 0.9f}, {0.5f, 1.1f}},
                                              {"bottom", {0.5f, 0.1f}, {0.5f, -0.3f}}}) {
        SCOPED_TRACE(edge);
        // The round before left the camera at 2.5, and the panel must be built under the full
        // size.
        camera->size = 5;
        game.Build(
            fmt::format("- {{name: holder, children: [{{name: {0}, PanelAlign: {{currentPanelType: {0}}}}}]}}", edge));
        game.Step();
        const Ref<SceneObject> panel = PanelAlign::ShowPanel(edge);
        // Halved while the panel is on its way, so the panel has to follow the camera and not a
        // world point fixed at the start. Its scale becomes 2.5 / 5 = 0.5, which keeps its size on
        // the screen.
        camera->size = 2.5f;
        game.RunFor(1);
        EXPECT_CLOSE(camera->WorldToViewport(panel->Position()).XY(), shown, 0.001f);
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.5f);
        PanelAlign::HideAllPanels();
        game.RunFor(1);
        EXPECT_CLOSE(camera->WorldToViewport(panel->Position()).XY(), hidden, 0.001f);
    }
    // An unknown name gives an empty reference and exactly one reported error, not a crash.
    EXPECT_FALSE(PanelAlign::ShowPanel("nowhere"));
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST(PlayerController, WalksThroughItsQueueFacingEachPoint) {
    support::Game game;
    const auto walker = game.Build(R"(
- {template: Characters/Tavi, PlayerController: {}}
- {name: A, position: [4.5, 0]}
- {name: B, position: [-4.5, 0]})");
    const auto controller = walker->Get<PlayerController>();
    controller->Walk("A", 2);
    controller->WalkAddQueue("B");
    // A is 4.5 units from the middle and B another 9 from A, twice as far, so at a steady pace the
    // legs take one second and two. The extra tenth below covers the arrival.
    game.RunFor(1);
    EXPECT_CLOSE(walker->Position(), Vec2(4.5f, 0), 0.1f);
    EXPECT_TRUE(controller->animPlayer->GetBool("Walking"));
    game.RunFor(2.1);
    // Compared exactly: the walker must stop on the point itself, not near it.
    EXPECT_EQ(walker->Position(), Vec3(-4.5f, 0));
    EXPECT_NEAR(walker->EulerAngles().y, 180, 0.01f);
    // The expected scale comes to about 1.47.
    EXPECT_NEAR(walker->LocalScale().x, 1 + 3 / 4.5f / std::sqrt(2.0f), 0.02f);
    EXPECT_FALSE(controller->WalkCheck() || controller->animPlayer->GetBool("Walking"));
}

TEST(Keypad, OnlyTheAnnouncedKeyBlinksUntilItIsPressed) {
    support::Game game;
    game.Build(R"(
- name: keypad
  TerminalButtonHelper: {list_TerminalButtons: [three, five]}
  children:
    - {name: three, position: [-2, 0], BoxCollider: {size: [1, 1]}, TerminalButton: {curNumber: 3}}
    - {name: five, position: [2, 0], BoxCollider: {size: [1, 1]}, TerminalButton: {curNumber: 5}})");
    game.RunFor(2);
    // The second announcement must also stop the first key, which is why three is expected back at
    // its resting size.
    for (const int digit : {3, 5}) {
        DigitAnnouncer::OnDigitActive(digit);
        game.RunFor(0.5);
    }
    EXPECT_FLOAT_EQ(Find("three")->LocalScale().x, 1);
    // The rest size of 1 plus the blink amount of 0.35 that the next test requires of the scenes'
    // keys.
    EXPECT_NEAR(Find("five")->LocalScale().x, 1.35f, 0.01f);
    game.Play(playtest::Tap(Find("five")));
    EXPECT_FLOAT_EQ(Find("five")->LocalScale().x, 1);
}

// Each scene gives a key its digit alone: every key blinks by the same amount.
TEST(Keypad, EveryKeyOfEveryKeypadBlinksByTheSameAmount) {
    for (const char* scene : {"CallConsumer", "IssuanceOfParcelsType2", "Payment"}) {
        SCOPED_TRACE(scene);
        support::Game game({.scene = scene});
        const auto keys = FindComponents<TerminalButton>(true);
        // Without this an empty list of keys would pass the loop below unnoticed.
        EXPECT_GE(keys.size(), 10u);
        for (const auto& key : keys) EXPECT_EQ(key->scaleOn, 0.35f) << key->Owner().name;
    }
}

}  // namespace
