// Paying by card.
#pragma once

#include "counter/payment/money.h"
#include "engine/audio/audio_clip.h"

class TerminalButtonHelper;

namespace engine {
class ClipPlayer;
class WorldText;
}  // namespace engine

namespace Quorvel {

/// The older child holds the card to the terminal and presses OK.
class CardPayment final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<WorldText> cardText;
    Ref<WorldText> pinOnTableText;
    Ref<Sprite> cardTextBg;
    /// The ghost of the card, which shows the way until the card is first touched.
    Ref<SceneObject> cardShadow;
    /// While it is being dragged.
    Ref<MoneyController> card;
    bool isPaid = false;
    bool canPressOk = false;
    bool isOkPressed = false;
    Ref<ClipPlayer> ok_anim;
    /// The amount to pay.
    int zdachaCount = 0;
    bool canHideTip = false;

    // The game itself reads none of these.
    bool disabled = false;
    Ref<AudioClip> button_sound;
    float exitDelay = 0;

    void OkButton();

private:
    void OnStart() override;
    void Update() override;

    void ShowTip(bool show);
    void Drop(MoneyController& dropped);
};

/// The youngest child copies a PIN, whose next key blinks.
class CardPayment2 final : public Component {
public:
    static void Describe(Schema& schema);
    /// The decimal digits, most significant first; none for 0.
    static std::vector<int> GetIntArray(int num);

    Ref<WorldText> cardText;
    Ref<WorldText> pinOnTableText;
    Ref<Sprite> cardTextBg;
    int pin = 0;
    /// This attempt's digits, but for the last.
    std::vector<int> list_enteredPin;
    /// The keypad is locked.
    bool disabled = false;
    Ref<TerminalButtonHelper> terminalButtonHelper;
    /// Not played: the keys beep by name.
    Ref<AudioClip> button_sound;

    void TerminalButton(int number);
    /// Starts a new attempt.
    void Reset();

private:
    void OnStart() override;
    void JudgeAttempt();
};

}  // namespace Quorvel
