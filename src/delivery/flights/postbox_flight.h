// The postbox flight: the child leads the quadcopter into open mailboxes until enough of them are closed.
#pragma once

#include "delivery/street/scene_instance.h"
#include "delivery/street/street_task.h"
#include "engine/physics/physics.h"
#include "engine/ui/world_text.h"
#include "framework/state/game_enums.h"

namespace Quorvel {

enum class MailboxType { OPENED, CLOSED };

class Extensions {
public:
    /// In seconds; 0 when the animator has no such clip.
    static float GetClipLength(const Animator& animator, std::string_view clipName);
};

namespace QuadcopterDelivery {

/// A mailbox. An open one pulses until the quadcopter touches it, and then gives way to a closed one.
class PostboxController final : public Component, public PressListener, public ContactListener {
public:
    static void Describe(Schema& schema);

    MailboxType mailboxType = MailboxType::OPENED;
    int colorIndex = 0;
    /// It was put up when the scene opened, and stays hidden until the task has been explained.
    bool isFirstSetting = false;

    void SetColorIndex(int index) { colorIndex = index; }
    void GrowScaleAfterIntroPhrases() { Start(GrowScaleAfterIntroPhrasesRoutine()); }
    bool TakesLetter() const;
    void ReplaceWithClosed();

private:
    static constexpr float destroyPosX = -10;
    static constexpr float animatorSpeed = 4;

    void OnCreate() override { _animator = Get<Animator>(); }
    void OnStart() override;
    void Update() override;
    void OnPress() override;
    void OnTriggerEnter(const Contact& other) override;

    Routine GrowScaleAfterIntroPhrasesRoutine();
    Routine Pulse();

    Ref<Animator> _animator;
};

}  // namespace QuadcopterDelivery

namespace LevelController {

class QuadcopterDelivery2Controller final : public StreetTask, public SceneInstance<QuadcopterDelivery2Controller> {
public:
    static void Describe(Schema& schema);

    QuadcopterDelivery2Controller() : StreetTask("zq-66") {}

    AgeCategory ageCategory = AgeCategory::TWO_PLUS;
    bool areIntroPhrasesPlayed = false;
    /// Templates, one for each colour, in the same order.
    std::vector<Ref<SceneObject>> openedMailboxes;
    std::vector<Ref<SceneObject>> closedMailboxes;
    Ref<WorldText> progressLabel;
    /// Its second child is a firework, which starts inactive.
    Ref<SceneObject> letterTemplate;
    int targetClosedMailBoxesNumber = 0;

    /// 0 is the indoor intro, 1 the lines in the street.
    Routine SayIntroPhrases(int index);
    void PlayAfterIntroPhraseActions() override;
    /// Counts one more closed mailbox.
    void UpdateProgressLabelText();
    void RefreshProgressLabelText();
    /// Shows a letter over a mailbox that has just closed.
    void PlayWowEffect(Ref<SceneObject> parent);
    void CheckEndLevel();
    Routine FinishLavel();

private:
    void OnCreate() override;
    void OnStart() override { Start(Begin()); }
    Routine Begin();

    Vec3 _progressLabelOriginScale;
    int _closedMailboxesNumber = 0;
};

}  // namespace LevelController
}  // namespace Quorvel
