// The parcel games in which Tavi pushes the cart, and their shared end: the checkout, the count and the waybill.
#pragma once

#include <optional>

#include "dayflow/parcels/parcel_game.h"

namespace Torvane {

class SmoothFollow;

enum class FindParcelResult {
    NotFinished,
    PlayerTookAllHisParcels,
    PlayerTookLessThanMustAndWantsToRepeat,
    PlayerTookLessThanMustAndDoesntWantToRepeat,
    PlayerDoesntTookAnything,
};

/// Where the games' checkouts differ.
struct CheckoutRules {
    /// Otherwise the cloud is destroyed.
    bool fadesCloud = false;
    bool dismissesJudgeForYoungest = true;
    /// The size that the camera takes at the desk.
    std::optional<float> cameraSize;
    float pauseAfterScans = 0;
    bool logsCount = true;
};

/// The cart carries the inactive desk "ChechOut" ahead of it, and Tavi an inactive "RepeatPanel".
/// A scenario calls `PushCart`, waits for the picks, and ends with `co_await CheckOut()`.
class CheckoutGame : public ParcelGame {
public:
    FindParcelResult Result = FindParcelResult::NotFinished;

    void PrepareSceneToScenario() override;
    void ReleaseScene() override;

protected:
    CheckoutGame(KUZ::Scenes scene, CheckoutRules rules) : ParcelGame(scene), _rules(rules) {}

    /// Tavi takes the cart and walks right at her present speed, with the camera following, for as long as she is
    /// shopping or has not arrived.
    void PushCart();
    /// From the last pick to the end of the task.
    Routine CheckOut();
    /// When the shopping is over, before the taps are taken away.
    virtual void OnWalkToCheckOut() {}
    /// After the count. It may change `Result`, which decides whether a waybill follows.
    virtual void BeforeWaybill() {}

    bool _isShoping = true;
    bool _isOnCheckOut = false;
    Ref<SmoothFollow> _cameraSmoothFollowForTavvi;

private:
    Routine WalkTillCheckOut();
    void OpenDesk();
    Routine PutAllStuffOnCashbox();
    Routine Put1StuffOnCashbox(Ref<Parcel> parcel);
    Routine Accept(Ref<Parcel> parcel);
    Routine Reject(Ref<Parcel> parcel);
    Routine CountParcels();
    Routine ShowRepeatPanel();
    void Choose(FindParcelResult choice);
    Ref<Cart> RightParcelsCart() const;

    CheckoutRules _rules;
    Ref<SceneObject> _desk;
    Ref<Hero> _giraff;
};

}  // namespace Torvane
