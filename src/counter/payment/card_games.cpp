/*
 * Runs the two card games, each of which ends in a call of FinishPayment. In the first, a card
 * dropped on the terminal unlocks the OK button, the button sets a flag, and the next Update
 * finishes the payment. In the second, key presses build up the text on the display, and the third
 * digit has the attempt judged. A refused attempt locks the keypad until Reset opens a new one
 * with the same PIN, while a right one leaves it locked.
 */
#include "counter/payment/card_games.h"

#include "counter/shared/keypad.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/ui/world_text.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {
namespace {

// Must match the digits of the PIN drawn in OnStart: with a smaller value attempts would be judged
// before they could match, and with a larger one digits.at could run past the end.
constexpr std::size_t PinLength = 3;
constexpr float ErrorSeconds = 2;

void Beep() {
    AudioController::PlaySound("terminal_button");
}

}  // namespace

void CardPayment::Describe(Schema& schema) {
    schema.Field("cardText", &CardPayment::cardText);
    schema.Field("pinOnTableText", &CardPayment::pinOnTableText);
    schema.Field("cardTextBg", &CardPayment::cardTextBg);
    schema.Field("cardShadow", &CardPayment::cardShadow);
    schema.Field("ok_anim", &CardPayment::ok_anim);
    schema.Method("OkButton", &CardPayment::OkButton);
}

void CardPayment::OnStart() {
    cardText->text.clear();
    pinOnTableText->text.clear();
    zdachaCount = Random::Range(20, 40);
    ShowTip(true);
}

void CardPayment::ShowTip(bool show) {
    cardShadow->Get<Animator>()->SetBool("showTip", show);
    canHideTip = show;
}

void CardPayment::Update() {
    if (isPaid) return;
    if (isOkPressed) {
        isPaid = true;
        FinishPayment();
    }
    if (canPressOk) return;

    if (const auto pressed = MoneyController::Pressed("card")) {
        if (canHideTip) ShowTip(false);
        card = pressed;
    }
    if (card && Input::PointerHeld()) card->FollowPointer();
    if (card && Input::PointerReleased()) Drop(*std::exchange(card, nullptr));
}

void CardPayment::Drop(MoneyController& dropped) {
    const bool onTerminal = dropped.IsOver("terminal");
    if (onTerminal && dropped.isOnTable) return;
    dropped.isOnTable = onTerminal;
    // The card returns to its start after either kind of drop; isOnTable and canPressOk are what
    // record that the terminal took it.
    dropped.GoBack();
    if (!onTerminal) return;

    Beep();
    cardText->text = fmt::format("{}$", zdachaCount);
    canPressOk = true;
    ok_anim->wrapMode = WrapMode::Loop;
    ok_anim->Play();
}

void CardPayment::OkButton() {
    if (!canPressOk) return;
    Beep();
    cardText->text = "OK";
    cardTextBg->color = PaidGreen;
    isOkPressed = true;
    ok_anim->wrapMode = WrapMode::Once;
}

void CardPayment2::Describe(Schema& schema) {
    schema.Field("cardText", &CardPayment2::cardText);
    schema.Field("pinOnTableText", &CardPayment2::pinOnTableText);
    schema.Field("cardTextBg", &CardPayment2::cardTextBg);
    schema.Field("terminalButtonHelper", &CardPayment2::terminalButtonHelper);
    schema.Method("TerminalButton", &CardPayment2::TerminalButton);
    schema.Method("Reset", &CardPayment2::Reset);
}

std::vector<int> CardPayment2::GetIntArray(int num) {
    std::vector<int> digits;
    // Inserting at the front reverses the order of the remainders: 407 gives 7, then 0 7, then 4 0
    // 7.
    for (; num > 0; num /= 10) digits.insert(digits.begin(), num % 10);
    return digits;
}

void CardPayment2::OnStart() {
    pin = Random::Range(100, 999);
    pinOnTableText->text = std::to_string(pin);
    Reset();
}

void CardPayment2::Reset() {
    cardText->text.clear();
    cardTextBg->color = Color::White();
    disabled = false;
    list_enteredPin.clear();
    terminalButtonHelper->SetDigit(GetIntArray(pin).at(0));
}

// Expects a single digit, since PinLength is compared with the length of the text and not with the
// number of presses. With PIN 407, a 4 in first place moves the hint to 0. A wrong key turns the
// hint off without ending the attempt, and a right key in second place brings it back.
void CardPayment2::TerminalButton(int number) {
    if (disabled) return;
    Beep();
    cardText->text += std::to_string(number);
    if (cardText->text.size() >= PinLength) return JudgeAttempt();

    const std::vector<int> digits = GetIntArray(pin);
    const std::size_t place = list_enteredPin.size();
    list_enteredPin.push_back(number);
    if (number == digits.at(place)) {
        terminalButtonHelper->SetDigit(digits.at(place + 1));
    } else {
        terminalButtonHelper->ResetAll();
    }
}

void CardPayment2::JudgeAttempt() {
    disabled = true;
    terminalButtonHelper->ResetAll();
    if (cardText->text == std::to_string(pin)) {
        cardTextBg->color = PaidGreen;
        return FinishPayment();
    }
    cardTextBg->color = RefusedRed;
    cardText->text = "error";
    AudioController::PlaySound("zq-89");
    Invoke("Reset", ErrorSeconds);
}

}  // namespace Quorvel
