#pragma once

#include "dayflow/parcels/checkout_game.h"

namespace Torvane {

/// Tavi pushes the cart along the shelves of the store room, and the child picks from them.
///
/// The shelves are the objects below "Road" that are named "Shelt" and their drawing order; their places have "Box"
/// in their names.
class FindParcelsType1Scene final : public CheckoutGame {
public:
    FindParcelsType1Scene() : CheckoutGame(KUZ::Scenes::FindParcelsType1, {.pauseAfterScans = 1}) {}

    Routine RunScenario() override;

private:
    using Shelf = std::vector<Ref<Parcel>>;

    void CreateParcels();
    void ScatterWantedParcels(const std::vector<Shelf>& shelves);
    void SetDragBehaviour();
    void BeforeWaybill() override;
};

}  // namespace Torvane
