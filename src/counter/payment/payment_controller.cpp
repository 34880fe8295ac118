/*
 * Chooses the payment game for the scene and reports when it is over. On start, the stored age and
 * way of paying select one game's root, and that game runs until it calls PlayLevelEnd through
 * instance(). A closing sound then plays out, isLevelEnded is set, and a scene that stands alone
 * moves on to the map. The way of paying is kept in Prefs under one key, which the resolver writes
 * and both components read.
 */
#include "counter/payment/payment_controller.h"

#include "counter/shared/sub_scene.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/application.h"
#include "engine/ui/controls.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"

using Quorvel::LevelController::PaymentMoneyController;

namespace {

constexpr std::string_view PaymentTypeKey = "paymentType";
constexpr float PauseAfterThanks = 0.5f;

RunState<Ref<PaymentMoneyController>> current;

PaymentType StoredPaymentType() {
    // The stored number is not the enum's own value: 0 means CARD here, while MONEY is the first
    // enumerator.
    return Prefs().GetInt(PaymentTypeKey) == 0 ? PaymentType::CARD : PaymentType::MONEY;
}

}  // namespace

void PaymentMoneyController::Describe(Schema& schema) {
    schema.Field("moneyPayment2", &PaymentMoneyController::moneyPayment2);
    schema.Field("moneyPayment5", &PaymentMoneyController::moneyPayment5);
    schema.Field("cardPayment2", &PaymentMoneyController::cardPayment2);
    schema.Field("cardPayment5", &PaymentMoneyController::cardPayment5);
    schema.Method("PlayLevelEnd", &PaymentMoneyController::PlayLevelEnd);
}

Ref<PaymentMoneyController> PaymentMoneyController::instance() {
    return *current;
}

void PaymentMoneyController::OnCreate() {
    *current = this;
}

void PaymentMoneyController::OnStart() {
    ageCategory = GameSettings::StoredAgeCategory();
    paymentType = StoredPaymentType();
    // The two roots of the other way of paying are not touched below, which is why they must be
    // authored inactive.
    const bool youngest = ageCategory == AgeCategory::TWO_PLUS;
    const bool byCard = paymentType == PaymentType::CARD;
    (byCard ? cardPayment2 : moneyPayment2)->SetActive(youngest);
    (byCard ? cardPayment5 : moneyPayment5)->SetActive(!youngest);
    if (byCard && !youngest) AudioController::PlaySound("zq-87");
}

Routine PaymentMoneyController::PlayLevelEndCoroutine() {
    co_await Seconds(AudioController::PlaySound("zq-88").TimeLeft() + PauseAfterThanks);
    isLevelEnded = true;
    if (Get<SubSceneRoot>()->IsAlone()) GameMapScene::TransitHereAfterEndOfTask();
}

void PaymentTypeResolverTemp::Describe(Schema& schema) {
    schema.Method("SetPaymentType", &PaymentTypeResolverTemp::SetPaymentType);
}

void PaymentTypeResolverTemp::SetPaymentType(int paymentType) {
    Prefs().SetInt(PaymentTypeKey, paymentType);
}

void PaymentTypeResolverTemp::OnCreate() {
    const auto toggle = Get<Toggle>();
    if (!toggle) return;
    // Set silently and before the handler is attached, so that showing the stored choice does not
    // write it back.
    toggle->SetOnSilently(StoredPaymentType() == PaymentType::MONEY);
    toggle->onChanged += {this, [this](bool cash) { SetPaymentType(cash ? 1 : 0); }};
}
