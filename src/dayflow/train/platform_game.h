#pragma once

#include "dayflow/parcels/checkout_game.h"
#include "dayflow/train/round_trip.h"
#include "dayflow/train/train.h"

namespace Torvane {

/// Tavi pushes the cart along the mail train, and goes into the carriage that the child taps. The scene loads again
/// after each visit, with the visited carriage in "Cell1", until the cart is full.
class FindParcelsType3OutsideScene final : public CheckoutGame {
public:
    FindParcelsType3OutsideScene();

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

private:
    void LoadPreviousSceneSettings(const ValuesBetweenScenes& settings);
    void CloseFirstTrain();
    void ConfigurateUserHelp();
    Routine WalkLogic();

    Routine IeStartSelectsble();
    void SetDragBehaviour();
    void MakeTrainSelectable(Ref<Train> train);
    void OpenFirstTrain(Ref<Train> train);
    bool IsJustVisited(Ref<SceneObject> partOfCell) const;

    Routine Enter(Ref<Train> train);
    void LeaveCartBehind();
    Routine FollowTaviFromBehind();
    Routine WalkToTrainDoor(Ref<SceneObject> door, float intendFromDoor);
    void SetSettingsForNextScene(const Train& train) const { ValuesBetweenScenes::Pack(train, _cart); }
    void OnWalkToCheckOut() override;

    bool _returnedFromInsideScene = false;
    bool _wasFirstWagonMoved = false;
    bool _isAllParcelsCollected = false;
};

}  // namespace Torvane
