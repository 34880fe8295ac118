/*
 * Keeps a running sum of the money on the table and compares it with the price after each change.
 * Both games pass the value of a moved piece to ChangeZdacha, which repaints the panel and, once
 * the sum is exact, sets isPaid and finishes the payment. Both Update methods check that flag
 * first, so no further piece is taken up after the price is met.
 */
#include "counter/payment/cash_games.h"

#include "engine/input/input.h"
#include "engine/ui/world_text.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {

void CashGame::Describe(Schema& schema) {
    schema.Field("moneyText", &CashGame::moneyText);
    schema.Field("MoneyTextPanel", &CashGame::MoneyTextPanel);
}

// A negative count takes a piece off the table. Against a price of 20, a sum of 15 shows 15 < 20;
// adding 10 shows 25 > 20 in red, and taking back the 5 ends at 20 = 20, which pays.
void CashGame::ChangeZdacha(int count) {
    howMuchWeGiven += count;
    const auto show = [this](char relation, Color color) {
        moneyText->text = fmt::format("{} {} {}", howMuchWeGiven, relation, zdachaCount);
        MoneyTextPanel->color = color;
    };
    if (howMuchWeGiven < zdachaCount) {
        show('<', Color::White());
    } else if (howMuchWeGiven > zdachaCount) {
        show('>', RefusedRed);
        Log::Info("Это слишком много");
    } else {
        show('=', PaidGreen);
        isPaid = true;
        FinishPayment();
    }
}

void MoneyPayment::Describe(Schema& schema) {
    CashGame::Describe(schema);
    schema.Field("billCount", &MoneyPayment::billCount);
    schema.Field("coinDrop", &MoneyPayment::coinDrop);
}

void MoneyPayment::Update() {
    if (isPaid) return;
    if (const auto pressed = MoneyController::Pressed("money")) {
        money = pressed;
        money->BringToFront();
        AudioController::PlaySound((money->IsCoin() ? coinDrop : billCount).at(0));
    }
    if (money && Input::PointerHeld()) money->FollowPointer();
    if (money && Input::PointerReleased()) Drop(*std::exchange(money, nullptr));
}

void MoneyPayment::Drop(MoneyController& dropped) {
    const bool onTable = dropped.IsOver("money_table");
    if (!onTable) dropped.GoBack();
    // The sum changes only when the piece crosses the edge of the table: a note merely shifted on
    // it leaves the old and new state equal and returns here.
    if (std::exchange(dropped.isOnTable, onTable) == onTable) return;
    ChangeZdacha(onTable ? dropped.moneyValue : -dropped.moneyValue);
}

void MoneyPayment2Plus::Describe(Schema& schema) {
    CashGame::Describe(schema);
    schema.Field("ten", &MoneyPayment2Plus::ten);
    schema.Field("five", &MoneyPayment2Plus::five);
    schema.Field("two", &MoneyPayment2Plus::two);
    schema.Field("one", &MoneyPayment2Plus::one);
    schema.Field("ten_shadow", &MoneyPayment2Plus::ten_shadow);
    schema.Field("five_shadow", &MoneyPayment2Plus::five_shadow);
    schema.Field("two_shadow", &MoneyPayment2Plus::two_shadow);
    schema.Field("one_shadow", &MoneyPayment2Plus::one_shadow);
}

void MoneyPayment2Plus::OnStart() {
    CashGame::OnStart();
    int rest = zdachaCount;
    // Takes as many pieces of one value as fit into the rest, and leaves the remainder to the next
    // smaller value. A price of 18 gives one ten, one five, one two and one one. The scene must
    // supply enough pieces and outlines, since at throws past the end.
    const auto layOut = [&](int value, const Objects& pieces, const Objects& outlines) {
        const int count = rest / value;
        for (int i = 0; i < count; ++i) {
            pieces.at(i)->SetActive(true);
            outlines.at(i)->SetActive(true);
        }
        rest %= value;
        return count;
    };
    // A price of exactly ten is paid with two fives.
    if (rest > 10) tenCount = layOut(10, ten, ten_shadow);
    fiveCount = layOut(5, five, five_shadow);
    twoCount = layOut(2, two, two_shadow);
    oneCount = layOut(1, one, one_shadow);
}

void MoneyPayment2Plus::Update() {
    const auto money = isPaid ? nullptr : MoneyController::Pressed("money");
    // Each piece counts once: a second tap finds isOnTable already true.
    if (!money || std::exchange(money->isOnTable, true)) return;
    const int value = money->moneyValue;
    ChangeZdacha(value);
    const auto outline = Find(value == 2 || value == 5 || value == 10 ? std::to_string(value) : "1");
    money->Owner().SetPosition(outline->Position());
    money->Owner().SetRotation(outline->Rotation());
    outline->SetActive(false);
}

}  // namespace Quorvel
