// The scene in which a consumer pays, and the parent's choice between card and cash.
#pragma once

#include "engine/script.h"
#include "framework/state/game_enums.h"

enum class PaymentType { MONEY, CARD };

namespace Quorvel::inline LevelController {

/// Shows one of four games, by the stored age and way of paying. The task that has loaded the scene waits for
/// `isLevelEnded`; opened by itself, the scene is a task of its own.
class PaymentMoneyController final : public Component {
public:
    static void Describe(Schema& schema);
    static Ref<PaymentMoneyController> instance();

    /// The roots of the games for two-year-olds and for five-year-olds. Author them inactive.
    Ref<SceneObject> moneyPayment2, moneyPayment5, cardPayment2, cardPayment5;
    bool isLevelEnded = false;
    AgeCategory ageCategory = AgeCategory::TWO_PLUS;
    PaymentType paymentType = PaymentType::MONEY;

    Routine PlayLevelEndCoroutine();
    void PlayLevelEnd() { Start(PlayLevelEndCoroutine()); }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Quorvel::inline LevelController

/// Stores the way of paying. A `Toggle` beside it shows and changes the choice, and is on for cash.
class PaymentTypeResolverTemp final : public Component {
public:
    static void Describe(Schema& schema);

    /// 0 is the card, and anything else cash.
    void SetPaymentType(int paymentType);

private:
    void OnCreate() override;
};
