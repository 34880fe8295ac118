#pragma once

#include "counter/issuance/hand_over.h"
#include "counter/shared/drag_game.h"
#include "engine/audio/audio_clip.h"
#include "framework/hints/judge.h"

/// Base of the two tasks in which the child picks out the parcel that a consumer is thinking of: the older child drags
/// it onto the consumer, the youngest taps it.
class ParcelPicking : public DragGame {
public:
    static void Describe(Schema& schema);

    Ref<AudioClip> itemDropSound;
    /// While false, an accepted parcel goes along with its target from the moment of the drop.
    bool gameFinished = false;
    std::vector<Ref<Torvane::Hero>> consumers;
    /// The pictures for the clouds, each with a `Package` number. At least as many as there are consumers to serve.
    std::vector<Ref<SceneObject>> packages;
    int consumersCount = 0;
    /// All that is hidden during a payment. This component must lie outside it.
    Ref<SceneObject> scene;
    /// The scale at which a parcel fits a consumer's arms.
    float heldScale = 1;
    /// The youngest child's turn, as `game` is the older one's.
    bool game2plus = false;
    Ref<DragGame_Parent> currentPackageParent;
    Ref<Torvane::Hero> currentConsumer;
    Ref<Package> consumersPackage;

    bool CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> parcel) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Draws the queue and who wants what, and serves it to the end of the task.
    void OpenCounter(int mostConsumers);
    virtual Routine Serve() = 0;
    /// Lasts until the parcel is given, or the turn is ended otherwise.
    Routine ChildsTurn();
    /// A signature or a payment for the parcel.
    Routine Settle(Routine signing);

    bool IsWanted(const DragGame_Child& parcel) const;
    Ref<SceneObject> FindWantedParcel() const;
    /// The consumer reaches out.
    virtual void OnParcelFound();
    virtual void OnWrongParcel() {}
    void GiveTappedParcel(Ref<DragGame_Child> parcel);
    /// The last stretch of `MoveToCorrectPlace`.
    Routine FlyIntoHand(Ref<SceneObject> parcel, Ref<SceneObject> hand, Callback<> onStep = {});
    void GameFinished();

    virtual void StartHelp() = 0;
    void StartPulse(Ref<SceneObject> object, Vec3 restingScale);
    /// Forgets the object that was pulsing, and gives the routine that brings it back to its size.
    Routine EndPulse();
    void StopHelp();

    Ref<Torvane::Hero> tavi;
    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;
    Ref<SceneObject> pulsingObject;
    /// The parcel's way into the consumer's hand.
    RoutineHandle _placing;

private:
    Routine ServeQueue();
    void OnDropItem(Ref<DragGame_Child> parcel, Ref<DragGame_Parent> target);
    void OnParcelTaken();
    void OnHintDue();
    void HoldParcel();

    Torvane::ActionSlot _userSelectedRightStuff;
    Torvane::ActionSlot _userSelectedWrongStuff;
    RoutineHandle pulse;
    Vec3 pulsingObjectDefaultScale;
};
