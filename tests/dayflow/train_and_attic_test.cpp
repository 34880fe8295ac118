/*
 * Plays the platform, carriage and attic scenes with simulated taps and follows what passes
 * between them. On the platform a tap on an enter button loads a carriage, parcels are picked
 * there, and the exit brings the cart back, so the cart has to outlive a single scene. The tests
 * therefore check that the load arrives, and also that no cart or stored values remain once the
 * child has left for the map. The attic needs no such passage, and its tests look at where the
 * parcels lie.
 */
#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/train/platform_game.h"
#include "extenders/extenders.h"
#include "framework/input/local_input.h"
#include "playtest/child/shelves.h"
#include "support/game.h"

namespace {

using namespace Torvane;

constexpr const char* Platform = "FindParcelsType3Outside";
constexpr const char* Carriage = "FindParcelsType3Inside";
constexpr const char* Attic = "FindParcelsType4";

// Readiness is read from the scene itself: a selectable component is found once picks are
// possible. Waiting on this is steadier than waiting a fixed time.
bool CanPick() {
    return bool(FindComponent<InputManagement::Local::SelectableBehaviour>());
}

bool Heard(const support::Game& game, const std::string& sound) {
    return std::ranges::count(game.Traced("sound"), sound) > 0;
}

// Leaves the game in the carriage, ready for picks. An ASSERT returns from this helper alone, so
// after a failure here the calling test still goes on.
void EnterCarriage(support::Game& game) {
    ASSERT_TRUE(game.RunUntil(CanPick, 5));
    game.Play(playtest::Tap(Find("Cell2")->FindInSubtree("EnterButton")));
    ASSERT_TRUE(game.RunUntilScene(Carriage, 10));
    ASSERT_TRUE(game.RunUntil(CanPick, 10));
}

TEST(TrainGame, TheChildFillsTheCartInThreeCarriagesAtBothAges) {
    for (const int age : {2, 5}) {
        support::Game game({.scene = Platform, .age = age});
        game.AddPlayer(playtest::Child());
        EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 200));
        game.Step();
        EXPECT_EQ(std::ranges::count(game.Traced("scene"), Carriage), 3);
        EXPECT_EQ(game.TasksEnded(), 1);
        EXPECT_FALSE(Heard(game, "po-7"));
        EXPECT_FALSE(FindComponent<ValuesBetweenScenes>());
    }
}

TEST(TrainGame, EveryPickLandsBeforeTheExitAndTheVisitedCarriageComesBackClosed) {
    support::Game game({.scene = Platform, .age = 5});
    // Copied before the scene changes, because the train goes with the platform. The carriage
    // walls and, later, the visited train are compared with it.
    const Color colour = Find("Cell2")->GetInChildren<Train>()->Color;
    EnterCarriage(game);
    EXPECT_EQ(Find("Walls")->GetInChildren<Sprite>()->color, colour.WithAlpha(1));

    game.Play(playtest::TapParcel(true));
    game.Play(playtest::TapParcel(false));
    // The exit is tapped straight after two picks, with no wait between, so parcels may still be
    // on their way. Finding 2 in the cart on the platform shows that neither was lost.
    game.Play(playtest::Tap(Find("ContinueButton")));
    ASSERT_TRUE(game.RunUntilScene(Platform, 10));
    // More than one cart would mean that the platform has its own beside the one brought back.
    ASSERT_EQ(FindComponents<Cart>().size(), 1);
    const auto load = FindComponent<Cart>()->Owner().GetAllInChildren<Parcel>();
    EXPECT_EQ(load.size(), 2);
    // Belonging to the cart is not enough, since a parcel stopped in mid-air would belong to it
    // too; the height tells them apart.
    for (const auto& parcel : load) EXPECT_LT(parcel->Owner().Position().y, -3);

    game.RunFor(3.5);
    const auto visited = Find("Cell1")->GetInChildren<Train>();
    EXPECT_EQ(visited->Color.Value(), colour);
    EXPECT_EQ(FindChild(visited, "Door")->Position().XY(), FindChild(visited, "ClosedDoorPosition")->Position().XY());
    EXPECT_FALSE(visited->Get<InputManagement::Local::SelectableBehaviour>());
    EXPECT_TRUE(game.RunUntil([&] { return FindChild(visited, "EnterButton")->IsActive(); }, 40));
}

TEST(TrainGame, AParcelThatSlipsThroughTheCartDoesNotKeepTheChildInTheCarriage) {
    support::Game game({.scene = Platform, .age = 2});
    EnterCarriage(game);
    // Without its bottom the cart cannot hold what is dropped in, so an exit that waited for
    // parcels to come to rest there would wait for good.
    Find("Cart/Bottom")->SetActive(false);
    game.AddPlayer(playtest::Child());
    EXPECT_TRUE(game.RunUntilScene(Platform, 15));
}

TEST(TrainGame, LeavingAtAnyMomentLeavesNoCartBehind) {
    // Twelve runs, cut off at 2, 3.5 and so on up to 18.5 seconds, so that the child is stopped at
    // different stages of the play.
    for (double seconds = 2; seconds < 20; seconds += 1.5) {
        SCOPED_TRACE(seconds);
        support::Game game({.scene = Platform, .age = 2});
        // The child is advanced by hand inside the condition, not added as a player, so it stops
        // acting when the wait ends. Copies of the lambda share one runner through the pointer.
        game.RunUntil([&, child = std::make_shared<RoutineRunner>(playtest::Child())] { return !child->Advance(); },
                      seconds);
        // The child may have been stopped with a finger down, and a touch still held would disturb
        // the taps that follow.
        playtest::Release();
        // A tap can come at a moment when the way back does not answer, so it is repeated up to 20
        // times, with 0.7 seconds after each for the map to load.
        for (int tries = 0; tries < 20 && Stage::Active()->Name() != "GameMap"; ++tries) {
            game.Play(playtest::Tap(CanvasUIReturn::instance()));
            game.RunUntilScene("GameMap", 0.7);
        }
        game.RunFor(0.1);
        EXPECT_EQ(Stage::Active()->Name(), "GameMap");
        EXPECT_FALSE(FindComponent<Cart>(true));
        EXPECT_FALSE(FindComponent<ValuesBetweenScenes>(true));
    }
}

TEST(FallenParcels, LieOnTheFloorSideBySideAndOnlyRightPicksCount) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Odd seeds play at age 2 and even ones at age 5, three runs each.
        support::Game game({.scene = Attic, .age = seed % 2 ? 2 : 5, .seed = seed, .width = 1024, .height = 768});
        ASSERT_TRUE(game.RunUntil(CanPick, 12));
        const auto parcels = FindComponents<Parcel>();
        for (const auto& parcel : parcels) {
            const auto sticker = FindChild(parcel, "sticker");
            EXPECT_TRUE(playtest::IsInSight(sticker));
            const float y = parcel->Owner().Position().y;
            // A parcel at -4.3 counts as on the floor, being 0.04 away from -4.26; one at -4 or at
            // 0 fails.
            EXPECT_TRUE(y > 2 || std::abs(y + 4.26f) < 0.05f) << "neither on the shelf nor on the floor: " << y;
            const auto covers = [&](const auto& other) {
                return GetBounds(other).XY().Contains(sticker->Position().XY());
            };
            // The sticker's own parcel accounts for the one. A second would mean that a neighbour
            // overlaps the middle of the number.
            EXPECT_EQ(std::ranges::count_if(parcels, covers), 1);
        }
        game.Play(playtest::TapParcel(false));
        game.RunFor(1);
        EXPECT_TRUE(Heard(game, "zq-23") || Heard(game, "zq-24") || Heard(game, "zq-25"));
        EXPECT_TRUE(FindComponent<Cart>()->IsCartEmpty());

        game.AddPlayer(playtest::Child());
        EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 60));
        EXPECT_EQ(game.TasksEnded(), 1);
    }
}

TEST(FallenParcels, OneThatIsStillFallingStopsAndAListOfNumbersPicksItsTemplates) {
    support::Game game({.scene = "Blank"});
    // Hooked up before the load, because the place needs its new name and height by the time its
    // parcel is made. The name's list, 2 and 12, decides which templates may be used.
    Stage::SceneLoaded += [] {
        const auto place = Find("Place Fall Down ALL -460");
        place->name = "Place Fall Down 2 12";
        place->MoveBy({0, 4, 0});
    };
    Stage::Load(Attic);
    game.RunFor(4);
    const auto parcel = Find("Place Fall Down 2 12")->GetInChildren<Parcel>();
    EXPECT_EQ(parcel->Owner().name, "Box_2(Clone)");
    EXPECT_GT(parcel->Owner().Position().y, -4.3f);
}

}  // namespace
