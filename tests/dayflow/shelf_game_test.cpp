/*
 * Plays the shelf task through simulated touches and checks the scene, the traced sounds and the
 * number of ended tasks. The fixture starts the scene and lets it settle, Pick loads the cart tap
 * by tap, and RunUntilCounted waits for the outcome, which is either a repeat panel or a waybill.
 * Several tests run ages 2 and 5 side by side, because hints, cart places and pass marks differ
 * between them. The cart is looked up again on use, since a repeat loads the scene anew.
 */
#include "dayflow/shelves/shelf_game.h"

#include "dayflow/parcels/endless_road.h"
#include "dayflow/waybills/waybill.h"
#include "extenders/extenders.h"
#include "framework/input/local_input.h"
#include "playtest/child/shelves.h"
#include "support/game.h"

namespace {

constexpr const char* SceneName = "FindParcelsType1";

class Shelves : public support::Game {
public:
    // These 1.2 seconds pass before a test body starts, so a first RunFor(14) in a test ends 15.2
    // seconds after the scene began to run.
    explicit Shelves(int age, std::uint64_t seed = 1) : Game({.scene = SceneName, .age = age, .seed = seed}) {
        RunFor(1.2);
    }

    static Ref<Cart> WalkingCart() { return Find("Cart")->Get<Cart>(); }
    static int Wanted() { return FindComponent<DesireSticker>(true)->Number; }

    // Taps until the cart holds count more parcels than at the call, rather than tapping count
    // times, because a tap need not add a parcel. From 2 parcels, Pick(4, false) aims at 6. It
    // gives up silently after 200 tries, so a caller that depends on the load has to check it.
    void Pick(int count, bool wanted) {
        const int goal = WalkingCart()->CountParcelsInContent() + count;
        for (int tries = 0; tries < 200 && WalkingCart()->CountParcelsInContent() < goal; ++tries) {
            Play(playtest::TapParcel(wanted));
            // Gives the pick time to reach the cart before the count is read again; without it the
            // loop could tap once too often.
            RunFor(0.5);
        }
    }
    bool Heard(const std::string& sound) const { return std::ranges::count(Traced("sound"), sound) > 0; }
    // Either outcome ends the wait. The result is false if neither appears within 60 seconds.
    bool RunUntilCounted() {
        return RunUntil([] { return Find("RepeatPanel") || FindComponent<Quorvel::WaybillController>(); }, 60);
    }
};

TEST(ShelfGame, TheChildFinishesItAtBothAges) {
    for (const int age : {2, 5}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("age {}, seed {}", age, seed));
            Shelves game(age, seed);
            game.AddPlayer(playtest::Child());
            EXPECT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 120));
            EXPECT_EQ(game.TasksEnded(), 1);
            EXPECT_FALSE(game.Heard("po-7"));
            // Checked after the scene change, so a sound left running by the finished scene shows
            // up here.
            EXPECT_FALSE(AudioController::IsSoundPlaying("Ekskalator"));
        }
    }
}

TEST(ShelfGame, TwentyWantedParcelsAreSpreadOverShelvesThatNeverEnd) {
    Shelves game(2);
    const auto road = FindComponent<EndlessRoad>();
    std::ptrdiff_t total = 0;
    for (const auto& cell : road->Cells) {
        const auto wanted = std::ranges::count_if(cell->GetAllInChildren<Parcel>(), [](const auto& parcel) {
            return parcel->NumberOfDepartment == Shelves::Wanted();
        });
        // The limit per cell catches parcels that are crowded together although their sum is
        // right: at most 5 a cell means that 20 need at least four cells.
        EXPECT_LE(wanted, 5);
        total += wanted;
    }
    EXPECT_EQ(total, 20);

    // With the camera at x = 3, the first cell has to begin left of -9 and the last one to end
    // right of 15.
    constexpr float WidestHalfView = 12;
    for (int second = 0; second < 70; ++second) {
        const float x = Camera::Main()->Owner().Position().x;
        ASSERT_LT(GetBounds(road->Cells.front()).min.x, x - WidestHalfView) << second;
        ASSERT_GT(GetBounds(road->Cells.back()).max.x, x + WidestHalfView) << second;
        game.RunFor(1);
    }
}

TEST(ShelfGame, AChildWhoIsStuckSeesTheNumberUntilARightPick) {
    for (const int age : {2, 5}) {
        Shelves game(age);
        // Runs the game first and reads the alpha afterwards, so the waits add up from call to
        // call: the last two readings come 3 and 12 seconds after the pick.
        const auto cloudAlphaAfter = [&](double seconds) {
            game.RunFor(seconds);
            return Find("cloud")->Get<Renderer>()->materialColor.a;
        };
        EXPECT_EQ(cloudAlphaAfter(14), 1) << "the hint comes just as the opening's cloud is due to fade";
        EXPECT_EQ(FindComponents<Pulse>().size(), age == 2 ? 20U : 0U);
        game.Snap("shelves_hint");
        game.Pick(1, true);
        EXPECT_EQ(cloudAlphaAfter(3), 0);
        EXPECT_EQ(cloudAlphaAfter(9), 1);
    }
}

TEST(ShelfGame, FranticTapsNeverOverfillTheCart) {
    // The second number is the places in the cart, 6 at age 2 and 8 at age 5. Forty taps are far
    // more than either.
    for (const auto& [age, places] : {std::pair(2, 6), {5, 8}}) {
        Shelves game(age);
        for (int i = 0; i < 40; ++i) game.Play(playtest::TapParcel(i % 2 == 0));
        game.RunFor(1.5);
        EXPECT_EQ(Shelves::WalkingCart()->GetCurrentStuffCount(), places);
        for (const auto& ghost : Shelves::WalkingCart()->GhostBoxes) EXPECT_FALSE(ghost->IsActive());

        // By now the cloud has gone, and the picked parcels are back on their shelves.
        game.RunFor(10);
        EXPECT_FALSE(FindComponent<InputManagement::Local::SelectableBehaviour>(true));
        EXPECT_TRUE(game.RunUntilCounted());
        EXPECT_EQ(Shelves::WalkingCart()->CountParcelsInContent(), places);
    }
}

TEST(Checkout, PassesWithJustEnoughRightParcels) {
    struct Case {
        int age, right, wrong;
        bool passes;
    };
    // Each age has one case at the pass mark and one just below it: 2 right parcels pass at age 2,
    // and 4 at age 5. Right and wrong add up to 6 or 8, which fills the cart, so the count starts
    // with no further input.
    for (const auto [age, right, wrong, passes] :
         {Case{2, 2, 4, true}, {2, 1, 5, false}, {5, 4, 4, true}, {5, 3, 5, false}}) {
        SCOPED_TRACE(fmt::format("age {}, {} right", age, right));
        Shelves game(age);
        game.Pick(wrong, false);
        game.Pick(right, true);
        ASSERT_TRUE(game.RunUntilCounted());
        EXPECT_EQ(bool(Find("RepeatPanel")), !passes);
        EXPECT_EQ(Find("RightParcels")->Get<Cart>()->GetCurrentStuffCount(), right);
        for (const auto& rejected : Shelves::WalkingCart()->Owner().GetAllInChildren<Parcel>()) {
            EXPECT_CLOSE(Get2DPosition(rejected), Get2DPosition(Find("WrongStuff3")), 0.01f);
        }
    }
}

TEST(Checkout, RepeatKeepsThePlanAndContinueEndsTheTask) {
    Shelves game(2);
    game.Pick(6, false);
    ASSERT_TRUE(game.RunUntilCounted());
    game.RunFor(1);
    game.Snap("shelves_repeat");
    const auto scene = Stage::Active();
    // The last two taps come after the choice is made, and must not end the task in its place.
    for (const char* button : {"RepeatButton", "RepeatButton", "ContinueButton"})
        game.Play(playtest::Tap(Find(button)));
    // The old stage has to be gone first. The name cannot show that, since the repeat loads a
    // scene of the same name.
    ASSERT_TRUE(game.RunUntil([&] { return !scene; }, 5));
    game.RunFor(1.2);
    EXPECT_EQ(Stage::Active()->Name(), SceneName);
    EXPECT_EQ(game.TasksEnded(), 0);
    EXPECT_TRUE(Shelves::WalkingCart()->IsCartEmpty());

    game.Pick(6, false);
    game.AddPlayer(playtest::Child());
    EXPECT_TRUE(game.RunUntil([] { return bool(FindComponent<Quorvel::WaybillController>()); }, 60));
    EXPECT_TRUE(game.RunUntil([&] { return game.TasksEnded() == 1; }, 20));
    EXPECT_TRUE(game.Heard("po-9"));
}

}  // namespace
