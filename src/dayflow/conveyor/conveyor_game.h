#pragma once

#include "dayflow/parcels/checkout_game.h"

namespace Torvane::ScenesManagment {

/// Parcels ride past on belts, and the child taps them into the cart until it is full or the time is up.
class FindParcelsType2Scene final : public CheckoutGame {
public:
    FindParcelsType2Scene();

    Routine RunScenario() override;

private:
    void SetDragBehaviour();
    void OnGenerateNewObj(Ref<SceneObject> parcel);
    void OnEndOfBelt(Ref<SceneObject> tray);
    Routine RunOutOfTime();

    void OnWalkToCheckOut() override;
    void BeforeWaybill() override;

    float timeUntilTheEndOfRound = 90;
};

}  // namespace Torvane::ScenesManagment
