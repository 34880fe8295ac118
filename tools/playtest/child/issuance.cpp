/*
 * Plays the tasks in which the child picks out a parcel or keys in numbers. Each task loops for
 * ever: it first gets the waybill and the payment out of the way, then acts only while the game's
 * own flags say that it takes input. Some turns open with a deliberate mistake, chosen by a turn
 * counter that lives as long as the lesson. `Pay` is both a step in those loops and the whole
 * lesson of the payment scene.
 */
#include "playtest/child/issuance.h"

#include "counter/issuance/package_giveaway_2.h"
#include "counter/issuance/parcel_picking.h"
#include "counter/payment/card_games.h"
#include "counter/payment/cash_games.h"
#include "counter/payment/payment_controller.h"
#include "playtest/child/shelves.h"

namespace playtest {
namespace {

using namespace Quorvel;

Wait Think() {
    return RealSeconds(0.8f);
}

// Wraps past nine, so callers may pass a digit plus one: 9 + 1 taps `Button_0`.
Routine TapKey(int digit) {
    co_await Tap(Find(fmt::format("Button_{}", digit % 10)));
    co_await Think();
}

// Goes through the PIN twice, first with each digit one too high, then as it is: 1 9 goes in as 2
// 0 and then as 1 9. The wait before each round holds the keys back while the game is disabled.
Routine TypePin(Ref<CardPayment2> game) {
    for (const int slip : {1, 0}) {
        co_await While([=] { return game->disabled; });
        for (const int digit : CardPayment2::GetIntArray(game->pin)) co_await TapKey(digit + slip);
    }
}

Routine ShowCard() {
    co_await Drag(Find("Card/card"), Find("Card/parcel"));
    co_await Think();
    // Finds the card anew, so this drag starts from wherever the first one has left it.
    co_await Drag(Find("Card/card"), Find("Card/terminal"));
    co_await Think();
    co_await Tap(Find("Card/ok_button"));
}

Routine TapMoney() {
    for (const auto& note : FindWithTag("money")) {
        co_await Tap(note);
        co_await Think();
    }
}

Routine CountOutMoney() {
    const Vec3 table = Find("tray")->Position();
    for (const auto& [piece, place] : {std::pair("Ten_1", Vec2(-1.2f, 1.8f)),
                                       {"Five_1", {1.2f, 0.3f}},
                                       {"Two_1", {-1.6f, -0.2f}},
                                       {"Ten_2", {-0.8f, -1.8f}}}) {
        co_await Drag(ScreenPointOf(Find(piece)), ScreenPointOf(table + place));
    }
    co_await Think();
    // Taking these two back leaves `Ten_1` and `Ten_2` on the tray.
    for (const char* tooMuch : {"Two_1", "Five_1"}) co_await Drag(Find(tooMuch), Find("purse"));
}

/// Whether the child errs at this turn: at every other one.
bool Errs(int& turns) {
    // Counts the turn after the test, so turns 0, 2 and 4 err, and 1 and 3 do not.
    return turns++ % 2 == 0;
}

// The first parcel in sight whose number does, or does not, match the current package. One that
// sits under a `Hero` is passed over. The result is empty if none fits, so callers must check it.
Ref<DragGame_Child> ParcelOnShelf(const ParcelPicking& game, bool wanted) {
    for (const auto& parcel : FindComponents<DragGame_Child>()) {
        const bool matches = parcel->objValue == game.currentPackageParent->number;
        if (matches == wanted && IsInSight(parcel) && !parcel->Owner().GetInParent<Torvane::Hero>()) return parcel;
    }
    return {};
}

Routine Offer(Ref<ParcelPicking> game, Ref<DragGame_Child> parcel) {
    if (game->game2plus) {
        co_await Tap(parcel);
    } else {
        co_await Drag(parcel, game->currentPackageParent, 1);
    }
}

Routine PickParcels() {
    const auto game = FindComponent<ParcelPicking>();
    const auto isMyTurn = [=] { return game->game || game->game2plus; };
    for (int turns = 0;;) {
        co_await FillInWaybill();
        co_await Pay();
        // The frame that `FillInWaybill` waits at its end keeps this loop from spinning.
        if (!isMyTurn()) continue;
        co_await RealSeconds(2);
        // `Errs` is asked last, so a turn without a wrong parcel in sight is not counted.
        if (const auto wrong = ParcelOnShelf(*game, false); wrong && Errs(turns)) {
            co_await Offer(game, wrong);
            co_await RealSeconds(1.5f);
        }
        const auto parcel = ParcelOnShelf(*game, true);
        co_await (parcel ? Offer(game, parcel) : Tap(Find("Ok_Button")));
        // Without this wait the same turn would be answered again.
        co_await While(isMyTurn);
    }
}

Routine KeyNumbers() {
    const auto game = FindComponent<PackageGiveaway2>();
    for (int turns = 0;;) {
        co_await FillInWaybill();
        co_await Pay();
        if (!game->input) continue;
        co_await Think();
        // The loop below reads `index` afresh before each key, so it goes on from wherever the
        // game stands after the mistake.
        if (Errs(turns)) co_await TapKey(game->numbers.front() + 1);
        while (game->input) co_await TapKey(game->numbers.at(game->index));
    }
}

}  // namespace

Routine Pay() {
    const auto payment = PaymentMoneyController::instance();
    if (!payment) co_return;
    co_await RealSeconds(2.5f);
    if (const auto pinGame = FindComponent<CardPayment2>()) co_await TypePin(pinGame);
    if (FindComponent<CardPayment>()) co_await ShowCard();
    if (FindComponent<MoneyPayment2Plus>()) co_await TapMoney();
    if (FindComponent<MoneyPayment>()) co_await CountOutMoney();
    // The payment is over once its controller is gone. Returning sooner would let a caller's loop
    // start on the same payment again.
    co_await While([=] { return bool(payment); });
}

void TeachIssuance(Lessons& lessons) {
    lessons["IssuanceOfParcelsType1"] = PickParcels;
    lessons["IssuanceOfParcelsType2"] = KeyNumbers;
    lessons["IssuanceOfParcelsType3"] = PickParcels;
    lessons["Payment"] = Pay;
}

}  // namespace playtest
