/*
 * Plays the parcel and payment scenes, partly through the automatic child and partly by single
 * taps and drags that aim at one rule. The long runs go through type, age and way of paying and
 * ask that the task ends once. The shorter tests wait until a game takes input, act at a measured
 * moment, and look at displays, positions and flags. Age and way of paying are handed over as
 * stored settings before the scene starts, because the scenes read them from there.
 */
#include "playtest/child/issuance.h"
#include "counter/issuance/package_giveaway_1.h"
#include "counter/issuance/package_giveaway_2.h"
#include "counter/payment/card_games.h"
#include "counter/payment/cash_games.h"
#include "counter/payment/payment_controller.h"
#include "engine/application.h"
#include "engine/ui/controls.h"
#include "engine/ui/world_text.h"
#include "support/game.h"

namespace {

using namespace Quorvel;
using playtest::Drag;
using playtest::Tap;

// The remainder lets callers ask for a wrong key as digit + 1: for 9 that is 10, which gives
// Button_0.
Ref<SceneObject> KeyOf(int digit) {
    return Find(fmt::format("Button_{}", digit % 10));
}

// Needs a consumer whose parcel is already chosen, so callers first wait until the task takes
// input. They keep the result, since the wanted parcel changes with the next consumer.
Ref<SceneObject> WantedParcel(const ParcelPicking& task) {
    return Find(fmt::format("Parcel{}", task.currentPackageParent->number));
}

/// The scene's type, the age and the way of paying.
class Issuance : public testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(Issuance, TheChildServesEveryoneAndTheTaskEndsOnce) {
    const auto [type, age, paymentType] = GetParam();
    const std::string scene = fmt::format("IssuanceOfParcelsType{}", type);
    // Gathered over the three seeds: one visit to the payment scene among them is enough.
    bool paid = false;
    for (const std::uint64_t seed : {2, 3, 4}) {
        support::Game game(
            {.scene = scene, .age = age, .seed = seed, .stored = {{"paymentType", std::to_string(paymentType)}}});
        game.AddPlayer(playtest::Child());
        ASSERT_TRUE(game.RunUntilScene("CutScene3_TimeOfDay", 400)) << "seed " << seed;
        EXPECT_EQ(game.TasksEnded(), 1);
        EXPECT_EQ(Prefs().GetString("SceneNameBuffer"), scene);
        paid |= std::ranges::count(game.Traced("scene"), "Payment") > 0;
    }
    EXPECT_TRUE(paid);
}

// 3 types, 2 ages and 2 ways of paying make 12 cases, and with three seeds in each 36 games are
// played.
INSTANTIATE_TEST_SUITE_P(, Issuance,
                         testing::Combine(testing::Values(1, 2, 3), testing::Values(2, 5), testing::Values(0, 1)));

TEST(IssuanceByNumber, OkSendsTheConsumerAwayEvenIfTheParcelIsThere) {
    support::Game game({.scene = "IssuanceOfParcelsType1", .age = 5});
    const auto task = FindComponent<PackageGiveaway1>();
    // Ends when no new decision comes within 20 seconds. The reference is tested first because the
    // task goes away with its scene.
    for (int served = 0; game.RunUntil([&] { return task && task->game; }, 20); ++served) {
        // Stops the loop if consumers keep coming after the last one should have been served.
        ASSERT_LT(served, task->consumersCount);
        game.Play(Tap(Find("Ok_Button")));
    }
    EXPECT_EQ(game.TasksEnded(), 1);
    // Nobody was given a parcel here, so the key that the child's full games leave behind must be
    // missing.
    EXPECT_FALSE(Prefs().HasKey("SceneNameBuffer"));
}

TEST(IssuanceByNumber, AWrongParcelTappedByTheYoungestIsLeftAlone) {
    support::Game game({.scene = "IssuanceOfParcelsType1", .age = 2});
    const auto task = FindComponent<PackageGiveaway1>();
    // At age 2 the game signals that it takes input by this flag; the older child's test above
    // waits on another.
    ASSERT_TRUE(game.RunUntil([&] { return task && task->game2plus; }, 20));
    const auto wanted = WantedParcel(*task);
    // Picks a parcel that is surely not the wanted one: Parcel2 if Parcel1 is wanted, and Parcel1
    // otherwise.
    const Ref<SceneObject> other = Find(wanted && wanted->name == "Parcel1" ? "Parcel2" : "Parcel1");
    const Vec3 place = other->Position();
    game.Play(Tap(other));
    game.RunFor(0.5);
    // An exact match half a second later shows that the parcel has not even begun to move.
    EXPECT_EQ(other->Position(), place);
    EXPECT_TRUE(task->game2plus);
    EXPECT_FALSE(task->packageFound);
}

TEST(IssuanceByLooks, TheHintedParcelIsInTheHandBeforeTheWalkBackAndStaysHeldAfterAPayment) {
    support::Game game({.scene = "IssuanceOfParcelsType3", .age = 2, .seed = 2});
    const auto task = FindComponent<ParcelPicking>();
    ASSERT_TRUE(game.RunUntil([&] { return task->game2plus; }, 30));
    const auto parcel = WantedParcel(*task);
    // Brackets the start of the hint: still at rest after 9.5 seconds of waiting, visibly grown
    // one second later.
    game.RunFor(9.5);
    EXPECT_FLOAT_EQ(parcel->LocalScale().x, 1);
    game.RunFor(1);
    EXPECT_GT(parcel->LocalScale().x, 1.05f);

    game.Play(Tap(parcel));
    // Stops at the first step in which the consumer walks, so a parcel that reached the hand later
    // would be caught below.
    ASSERT_TRUE(game.RunUntil([&] { return task->currentConsumer->Walking->IsWalking; }, 5));
    EXPECT_EQ(parcel->Parent(), task->consumersPackage->hand);
    EXPECT_NEAR(parcel->WorldScale().y, task->heldScale, 0.02f);

    // Added only now, so that the tap above was the test's own; from here the child plays on into
    // a payment.
    game.AddPlayer(playtest::Child());
    // The scene must first be seen to go. Waiting for it to be active would succeed at once,
    // before any payment.
    ASSERT_TRUE(game.RunUntil([&] { return !task->scene->IsActive(); }, 200));
    ASSERT_TRUE(game.RunUntil([&] { return task->scene->IsActive(); }, 30));
    game.RunFor(0.8);
    EXPECT_EQ(task->currentConsumer->AnimationMachine->CurrentState().name, "Box_3_idle");
}

TEST(IssuanceByKeypad, HelpGrowsTheLongerTheChildHesitates) {
    support::Game game({.scene = "IssuanceOfParcelsType2", .age = 5});
    const auto task = FindComponent<PackageGiveaway2>();
    ASSERT_TRUE(game.RunUntil([&] { return task->input; }, 30));
    const std::string number = task->cloudNumbers->text;
    // A reference, so it shows the display as it is at each check, while the number above is a
    // copy.
    const std::string& display = task->terminalDisplay->text;
    // With five different digits a key that is right for one place is wrong for the others.
    EXPECT_EQ(std::set(number.begin(), number.end()).size(), 5u);

    game.Play(Tap(KeyOf(task->numbers[0] + 1)));
    EXPECT_EQ(display, "");
    game.RunFor(5);
    // The same wrong key as before the wait, so time alone makes the difference.
    game.Play(Tap(KeyOf(task->numbers[0] + 1)));
    EXPECT_EQ(display, number.substr(0, 1)) << "any key counts after five seconds";
    game.RunFor(10.5);
    EXPECT_EQ(display, number.substr(0, 2)) << "the game keys by itself after ten";
    game.Play(Tap(KeyOf(task->numbers[2])));
    // The child's own tap starts the waiting anew: five seconds later no further digit has been
    // added.
    game.RunFor(5);
    EXPECT_EQ(display, number.substr(0, 3)) << "until the child joins in";
    ASSERT_TRUE(game.RunUntil([&] { return !task->input; }, 15));
    EXPECT_EQ(display, number);
}

TEST(Payment, AWrongPinLocksTheKeypadAndThenStartsOver) {
    support::Game game({.scene = "Payment", .age = 2});
    game.RunFor(2);
    const auto pinGame = FindComponent<CardPayment2>();
    const auto digits = CardPayment2::GetIntArray(pinGame->pin);
    // Two right keys, a wrong third, and then the right third while the keypad is locked. The last
    // must be ignored, or "error" would not remain.
    for (const int key : {digits[0], digits[1], digits[2] + 1, digits[2]}) game.Play(Tap(KeyOf(key)));
    EXPECT_EQ(pinGame->cardText->text, "error");
    game.RunFor(2);
    EXPECT_EQ(pinGame->cardText->text, "");
    // The first digit blinks again, not the third, so the entry begins from the start.
    EXPECT_TRUE(KeyOf(digits[0])->Get<TerminalButton>()->IsBlinking());
    EXPECT_FALSE(PaymentMoneyController::instance()->isLevelEnded);
}

// It reads the stored age itself: with none stored it is for the older child, and it stores none.
TEST(Payment, ReadsTheStoredAgeItself) {
    // Age 0 stands for no stored age, which is why the key is expected for 2 and 5 alone.
    for (const auto& [age, expected] :
         {std::pair{0, AgeCategory::FIVE_PLUS}, {2, AgeCategory::TWO_PLUS}, {5, AgeCategory::FIVE_PLUS}}) {
        support::Game game({.scene = "Payment", .age = age});
        game.RunFor(1);
        EXPECT_EQ(PaymentMoneyController::instance()->ageCategory, expected) << age;
        EXPECT_EQ(Prefs().HasKey("Difficulty"), age != 0) << age;
    }
}

TEST(Payment, OkWaitsForTheCard) {
    support::Game game({.scene = "Payment", .age = 5});
    game.RunFor(2);
    // The card goes to the parcel and not to where it would pay, so OK must leave the payment
    // open.
    game.Play(Drag(Find("Card/card"), Find("Card/parcel")));
    game.Play(Tap(Find("ok_button")));
    EXPECT_FALSE(FindComponent<CardPayment>()->isPaid);
}

TEST(Payment, CashCountsOnceAndOnlyTheExactSumPays) {
    support::Game game({.scene = "Payment", .age = 5, .stored = {{"paymentType", "1"}}});
    game.RunFor(2);
    const auto cash = FindComponent<MoneyPayment>();
    // The tray by turns: 10; still 10 when the same coin is dropped there again; 10 with One_1 in
    // the purse; 11; 21 with Ten_2; and 20 once One_1 is taken back out.
    const std::array<std::array<const char*, 3>, 6> moves = {{{"Ten_1", "tray", "10 < 20"},
                                                              {"Ten_1", "tray", "10 < 20"},
                                                              {"One_1", "purse", "10 < 20"},
                                                              {"One_1", "tray", "11 < 20"},
                                                              {"Ten_2", "tray", "21 > 20"},
                                                              {"One_1", "purse", "20 = 20"}}};
    for (const auto& [piece, place, panel] : moves) {
        // Checked before each move, so neither too little nor the 21 has counted as paid.
        EXPECT_FALSE(cash->isPaid);
        game.Play(Drag(Find(piece), Find(place)));
        EXPECT_EQ(cash->moneyText->text, panel);
    }
    EXPECT_TRUE(cash->isPaid);
}

TEST(Payment, LeavingWhileTheScreenDarkensLeavesTheMapClear) {
    support::Game game({.scene = "IssuanceOfParcelsType2", .age = 2, .seed = 2});
    game.AddPlayer(playtest::Child());
    game.RunFor(5);  // past the opening fade
    // The darkening is caught under way, with a change of scene pending, and Return is tapped in
    // the middle of it.
    ASSERT_TRUE(game.RunUntil([] { return bool(Find("ScreenDarker")); }, 200));
    game.Play(Tap(Find("Return")));
    ASSERT_TRUE(game.RunUntilScene("GameMap", 10));
    game.RunFor(2);
    EXPECT_FALSE(Find("ScreenDarker"));
    EXPECT_FALSE(Stage::FindScene("Payment"));
}

TEST(Payment, TheSettingsShowAndChangeTheWayOfPaying) {
    support::Game game({.scene = "MainMenu", .stored = {{"paymentType", "1"}}});
    game.RunFor(3);
    game.Play(Tap(Find("Settings")));
    game.RunFor(2);
    EXPECT_TRUE(Find("payment")->Get<Toggle>()->IsOn());
    game.Snap("settings");
    // The toggle starts on, from the stored 1, so the first tap stores 0 and the second 1 again.
    for (const int stored : {0, 1}) {
        game.Play(Tap(Find("payment")));
        EXPECT_EQ(Prefs().GetInt("paymentType"), stored);
    }
}

}  // namespace
