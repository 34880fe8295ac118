#pragma once

#include "counter/issuance/hand_over.h"
#include "counter/shared/keypad.h"
#include "framework/hints/judge.h"

namespace engine {
class WorldText;
}

/// Issuance by keypad: the child keys the consumer's number, and the parcel rises from under the counter. A child who
/// hesitates may press any key, and one who does nothing has the number keyed for them.
class PackageGiveaway2 final : public Component, public DigitAnnouncer {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<Torvane::Hero>> consumers;
    /// All that is hidden during a payment. This component must lie outside it.
    Ref<SceneObject> scene;
    int consumersCount = 0;
    /// From 1 to 10, as no digit comes twice.
    int numdersCount = 5;
    std::vector<int> numbers;
    /// The place in `numbers` of the next digit to key.
    std::size_t index = 0;
    /// Whether the keypad takes digits.
    bool input = false;
    bool confirm = false;
    /// Once set, every key counts as the right one, to the end of the scene.
    bool anykey = false;
    float timeToEnableAnyKey = 0;
    bool timerEnabled = false;
    Ref<SceneObject> terminal;
    Ref<SceneObject> cloud;
    Ref<WorldText> terminalDisplay;
    Ref<WorldText> cloudNumbers;
    /// One for each consumer.
    std::vector<Ref<SceneObject>> tablePackages;
    float terminalSpeedApearing = 0;
    Ref<SceneObject> endPosTerminalAppearing;
    Ref<SceneObject> startPosTerminalAppearing;
    float boxAppearingSpeed = 0;
    Ref<SceneObject> endPosBoxAppearing;
    std::vector<Ref<AudioClip>> dialSounds;

    void CheckNumber(int digit);
    Routine Process();
    Routine SignBill() { return HandOver::SignBill(this); }
    /// `consumer` is the place in the consumer's hand.
    Routine MoveToConsumer(Ref<SceneObject> package, Ref<SceneObject> consumer);
    Routine BoxAppearing(Ref<SceneObject> box, Ref<SceneObject> endPos);
    Routine Autoplay();
    Routine ChangeButtonColor(Ref<Sprite> button) { return Keypad::ChangeButtonColor(button); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;

    Routine Serve(Ref<Torvane::Hero> consumer, Ref<SceneObject> parcel);
    Routine KeyNumber();
    Routine Settle(Ref<Torvane::Hero> consumer);
    /// Fills `numbers`, and gives them as text.
    std::string DrawNumber();
    void OnPressed(Collider& collider);
    void ShowNextDigit();
    void StartAutoplay();
    void StopAutoplay();

    Ref<Torvane::Hero> _tavi;
    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;
    Torvane::ActionSlot _userSelectedRightStuff;
    Torvane::ActionSlot _userSelectedWrongStuff;
};
