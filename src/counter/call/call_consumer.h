// The child phones the people whose parcels have come. After each number the office cut-scene shows the talk.
#pragma once

#include "counter/shared/keypad.h"
#include "engine/scene/scene_event.h"

namespace engine {
class WorldText;
}
namespace KUZ_Tutorials {
class FingerTutorial;
}
namespace Torvane {
class HelpByTimeIfUserDontDoRightAction;
}

class CallConsumer final : public Component {
public:
    static void Describe(Schema& schema);

    /// The `curNumber` of the key that starts the call.
    static constexpr int ConfirmKey = 11;

    Ref<SceneObject> pack;
    Ref<SceneObject> startPosPack;
    Ref<SceneObject> endPosPack;
    Ref<WorldText> phoneDisplay;
    Ref<WorldText> stickerNumber;
    std::vector<Ref<TerminalButton>> buttons;
    /// All that is seen; it is switched off while the office shows, so this component must lie outside it.
    Ref<SceneObject> scene;
    /// Told with true when the phone begins to ring, and with false when it has been answered.
    SceneEvent<bool> onRinging;
    int clientsCount = 3;
    int numbersCount = 3;

    std::vector<int> clientNumber;
    /// The place of the next digit.
    int index = 0;
    /// The keypad takes digits.
    bool input = false;
    bool confirm = false;
    /// Every digit key counts as the right one, once the countdown has run out.
    bool anykey = false;
    float timeToEnableAnyKey = 0;
    bool timerEnabled = false;

    void CheckNumber(int digit);
    /// Only the keys of this number blink.
    void SetDigit(int num);
    void ResetAll();
    void FingerTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;

    Routine Process();
    Routine Dial();
    Routine Talk(bool isLastCall);
    Routine Autoplay();
    Routine AutoConfirm();
    void StartAutoplay() { Start("Autoplay", Autoplay()); }
    void StopAutoplay() { Stop("Autoplay"); }
    void Check();
    void PressKey(SceneObject& key);
    void ShowNextDigit();
    void AcceptDigit();
    bool IsComplete() const { return index >= std::ssize(clientNumber); }

    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;
    Ref<KUZ_Tutorials::FingerTutorial> finger;
    std::vector<Ref<AudioClip>> dialSounds;
};
