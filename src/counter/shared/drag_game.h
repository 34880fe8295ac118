#pragma once

#include "counter/shared/drag_item.h"

class PlayerController;

/// Base of the games in which the child picks a thing up and drops it on a target. A game calls `UpdateHard` every
/// frame, says how many drops it wants, starts, and listens to the events. An accepted item is the game's to move.
class DragGame : public Component {
public:
    using DropCorrect = Callback<Ref<DragGame_Child>, Ref<DragGame_Parent>>;
    using DropWrong = Callback<>;
    using GameFinished = Callback<>;
    using delHelper = Callback<>;
    using ItemCheck = Callback<Ref<DragGame_Child>>;

    static inline StaticEvent<Ref<DragGame_Child>, Ref<DragGame_Parent>> OnDropCorrect;
    /// Never raised by the base.
    static inline StaticEvent<Ref<DragGame_Child>, Ref<DragGame_Parent>> OnDropWrong;
    /// A target has refused an item. A drop on nothing raises no event.
    static inline StaticEvent<> OnDropWrongNoPar;
    /// In the frame after the last drop.
    static inline StaticEvent<> OnGameFinished;
    /// After every `helperDelay` seconds without an accepted drop.
    static inline StaticEvent<> OnHelperFirst;
    /// Never raised by the base.
    static inline StaticEvent<> OnHelperSecond;
    static inline StaticEvent<Ref<DragGame_Child>> OnItemTaken;

    Ref<PlayerController> taviController_base;
    bool game = false;
    /// The item of the last press.
    Ref<SceneObject> hit;
    bool pressed = false;
    int partsLeft = 0;
    /// When set, only items whose names contain `nameChild` can be taken.
    bool isGetByName = false;
    std::string nameChild;
    float helperTimer = 0;
    RoutineHandle ieHelper;
    std::uint8_t helperDelay = 5;

    virtual void StartGame();
    virtual void OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild,
                                     Ref<PlayerController> _taviControler);
    virtual void OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild);
    /// In place of `UpdateHard`: a tap gives the item to the first target that accepts it.
    virtual void UpdateEasy();
    virtual void HelperUpdate() { helperTimer += Time::Delta(); }
    /// By default, whether the two belong to the same member of the family.
    virtual bool CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> item);
    virtual Routine MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to);
    virtual Routine MoveBack(Ref<SceneObject> objectToMove);
    virtual void RunHelper();
    virtual void OverrideHelperDelay(std::uint8_t seconds) { helperDelay = seconds; }
    virtual Routine Helper();

    void UpdateHard();
    /// Gives each member of the family who is in the scene a sorting layer of their own.
    void InitLayers();

protected:
    /// A game with a start of its own does without this.
    void OnStart() override { InitLayers(); }

    /// Closes `rate` of the gap a second, at z 0, until `from` is within `nearEnough` of `to`.
    static Routine GlideTo(Ref<SceneObject> from, Ref<SceneObject> to, float rate, float nearEnough,
                           Callback<> onStep = {});

private:
    /// False when there is nothing to handle in this frame.
    bool BeginFrame();
    bool PassesNameFilter(const SceneObject& object) const {
        return !isGetByName || object.name.find(nameChild) != std::string::npos;
    }
    Ref<DragGame_Child> HitItem() const { return hit ? hit->Get<DragGame_Child>() : nullptr; }
    void Press();
    void Hold();
    void Release();
    void Accept(Ref<DragGame_Child> item, Ref<DragGame_Parent> target);
};
