#pragma once

#include "dayflow/parcels/parcel_game.h"

namespace Torvane {

/// Parcels have tumbled down in the attic, and the child finds the few with Tavi's number. A wrong pick costs nothing.
class FindParcelsType4Scene final : public ParcelGame {
public:
    FindParcelsType4Scene() : ParcelGame(KUZ::Scenes::FindParcelsType4) {}

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;

private:
    Routine CreateParcels();
    Routine Fall(Ref<SceneObject> parcel);
    void SetDragBehaviour();
    void DeactivateParcels();
    void OnSelectParcel(Ref<SceneObject> selectedParcel) override;
    void TakeParcel(Ref<SceneObject> parcel) override;

    /// Those that have not been taken.
    std::vector<Ref<Parcel>> parcels;
};

}  // namespace Torvane
