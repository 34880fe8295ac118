// The rope flight: the child lowers a parcel to someone in a window, and holds it there until it is taken.
#pragma once

#include "delivery/street/scene_instance.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"
#include "framework/hints/judge.h"
#include "framework/state/game_enums.h"

namespace Quorvel {

enum class HousePartType { ROOF, WALL };

namespace QuadcopterDelivery {

/// The one who waits in the window.
class BluvoController final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> rope;
    Ref<SceneObject> parcel;
    /// Fills while the parcel is within reach.
    Ref<Image> childIndicator;
    /// Optional: sparkles that stream ever faster while the ring fills, and a burst when the parcel is taken.
    Ref<ParticleEmitter> sparkles;
    Ref<ParticleEmitter> burst;
    Ref<Animator> animator;
    bool isParcelOver = false;
    bool isParcelCaught = false;

    /// One frame's worth of reaching for the parcel.
    void CatchParcel();
    /// Once in five seconds at most, and not during the intro.
    void PlayTipPhrase();
    void ResetTimer() { _isTimerRunning = false; }

private:
    void OnCreate() override { animator = Owner().GetInChildren<Animator>(); }
    void Update() override;
    void OnTriggerEnter(const Contact& other) override;
    void OnTriggerExit(const Contact& other) override;

    bool _isTimerRunning = false;
};

}  // namespace QuadcopterDelivery

namespace LevelController {

class QuadcopterDelivery3HouseController final : public Component,
                                                 public SceneInstance<QuadcopterDelivery3HouseController> {
public:
    static void Describe(Schema& schema);
    /// "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Nothing for a text that is no colour.
    static std::optional<Color> HexToColor(std::string text);
    /// Paints the part in its stored colour, if there is one.
    static void SetHousePartColor(HousePartType part, Ref<SceneObject> house);

    bool areIntroPhrasesPlayed = false;
    /// Each has the children "walls", "roof" and "window_open"; each window has a "BluvoPosition".
    std::vector<Ref<SceneObject>> houses;
    std::vector<Ref<QuadcopterDelivery::BluvoController>> Bluvos;
    Ref<QuadcopterDelivery::BluvoController> bluvo;
    /// The parent of the two arrows.
    Ref<SceneObject> buttons;
    AgeCategory ageCategory = AgeCategory::FIVE_PLUS;
    Ref<SceneObject> FingerTutorial;
    Ref<RigidBody> parcel;
    Ref<SceneObject> wind;
    Ref<SceneObject> levelUI;

    void ChooseOpenedWindow(Ref<SceneObject> house);
    Routine PlayLevelStart();
    Routine SayPhrase(int index, float delay);
    void HighlightButtons();
    Routine FinishLavel();

private:
    void OnCreate() override;
    void OnStart() override { Start(Begin()); }
    void Update() override;
    Routine Begin();

    // The youngest need no winch: the parcel goes to whoever they keep a finger on.
    void SendParcelToPressedBluvo();
    void TakeParcelBack();

    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _userHelp;
    bool _isIdleLogicPerformed = false;
    Tween _parcelMove;
};

}  // namespace LevelController
}  // namespace Quorvel
