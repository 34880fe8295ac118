/*
 * Finds the money under a press or over a tagged collider, moves and layers it, and passes the end
 * of a payment on to the scene's controller.
 */
#include "counter/payment/money.h"

#include "counter/payment/payment_controller.h"
#include "counter/shared/pointer.h"

namespace Quorvel {

void MoneyController::Describe(Schema& schema) {
    schema.Field("moneyValue", &MoneyController::moneyValue);
}

void MoneyController::OnStart() {
    // GoBack returns the piece to this spot, so it relies on OnStart having run.
    moneyStartPos = Owner().Position().XY();
    isOnTable = false;
}

Ref<MoneyController> MoneyController::Pressed(std::string_view tag) {
    for (const auto& collider : PressedColliders()) {
        if (collider->Owner().tag == tag) return collider->Get<MoneyController>();
    }
    return {};
}

bool MoneyController::IsOver(std::string_view tag) const {
    return std::ranges::any_of(Physics::AllAt(Owner().Position().XY()),
                               [&](const auto& collider) { return collider->Owner().tag == tag; });
}

void MoneyController::BringToFront() {
    // The piece's own parts count towards the top, so its orders rise at each call: if the highest
    // is 7, its two parts get 8 and 9.
    int top = 0;
    for (const auto& money : FindComponents<MoneyController>()) {
        for (const auto& part : money->Owner().GetAllInChildren<Renderer>()) top = std::max(top, part->order);
    }
    for (const auto& part : Owner().GetAllInChildren<Renderer>()) part->order = ++top;
}

void MoneyController::FollowPointer() {
    Owner().SetPosition(PointerPoint());
}

void FinishPayment() {
    LevelController::PaymentMoneyController::instance()->PlayLevelEnd();
}

}  // namespace Quorvel
