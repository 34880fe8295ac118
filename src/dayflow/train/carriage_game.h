#pragma once

#include "dayflow/parcels/parcel_game.h"
#include "dayflow/train/round_trip.h"

namespace Torvane {

/// Inside one carriage the child takes a few parcels, right or wrong, and is then back on the platform.
class FindParcelsType3InsideScene final : public ParcelGame {
public:
    FindParcelsType3InsideScene() : ParcelGame(KUZ::Scenes::FindParcelsType3Inside) {}

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

private:
    static void LoadPreviousSceneSettings(const ValuesBetweenScenes& settings);
    void ConfigurateUserHelp();
    void CreateParcels();
    void SetDragBehaviour();
    void UnsetDragBehaviour();

    void OnSelectParcel(Ref<SceneObject> selectedParcel) override;
    void TakeParcel(Ref<SceneObject> parcel) override;
    Routine FlyIntoCart(Ref<Parcel> copy);

    Routine HelpToFindParcels(float seconds);
    static void FingerTutorialTap(Ref<SceneObject> target);

    Routine ShowExitButton();
    Routine ExitAferTakingRightParcels();
    void ExitFromCarriage();
    Routine LeaveAfter(float seconds);
    void SetNextSceneSettings() const;

    /// How many parcels have the wanted number, and how many picks a visit allows.
    int maxQuantityOfPackagesWithRightDepartmentsPerVagon = 0;
    int _parcelsTakenToCart = 0;
    /// Tapped, and not yet lying in the cart.
    int _picksUnderWay = 0;
    bool isExitPressed = false;
    /// Empty when the scene was opened without a visit to the platform.
    Ref<ValuesBetweenScenes> _carrier;
    std::vector<Ref<Parcel>> _parcels;
    std::vector<Ref<Parcel>> rightParcelsInside;
};

}  // namespace Torvane
