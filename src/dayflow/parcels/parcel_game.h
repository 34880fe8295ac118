// What the parcel-finding games share: Tavi asks for a number, and the child taps parcels into her cart.
#pragma once

#include "dayflow/flow/scene_controller.h"
#include "dayflow/parcels/cart.h"
#include "dayflow/parcels/parcel.h"
#include "framework/characters/hero.h"
#include "framework/hints/hints.h"

namespace Torvane {

/// The scene has a "Cart", and a Tavi with a "CloudDesire" and a "sticker".
class ParcelGame : public SceneController {
public:
    void PrepareSceneToScenario() override;

    /// Whether the parcel has the wanted number.
    bool IsPruductInList(Ref<Parcel> parcel) const { return parcel->NumberOfDepartment == _wantedNumber; }

protected:
    using SceneController::SceneController;

    static constexpr float SecondsBeforeHint = 10;
    /// How long the cloud stays once Tavi has spoken.
    static constexpr float CloudSeconds = 4;
    /// Longer than any visit.
    static constexpr float ForGoodSeconds = 1000;

    // Setting up.

    /// Makes the hints and their judge, which is not started. The youngest also see the wanted parcels pulse.
    void ConfigurateUserHelp();
    /// Stands a copy of a template on its place, with any number but the wanted one.
    Ref<Parcel> PlaceParcel(Ref<SceneObject> place, Ref<SceneObject> original, int order) const;
    /// Stands a parcel on every place below "ParcelPlaces", and gives `wanted` of them the wanted number. A place is
    /// named "Place [Fall Down ]<ALL or template numbers with commas> <order>"; a parent named "L" mirrors it.
    std::vector<Ref<Parcel>> FillPlaces(int wanted) const;
    /// Gives it the wanted number, and a part in the pulsing hint if there is one.
    void MakeWanted(Ref<Parcel> parcel) const;
    /// Tavi says `opening`, if there is one, and then which number to look for.
    PlayingSound AskForNumber(const std::string& opening = {}) const;
    /// Shows the cloud when Tavi has finished speaking, and lets it fade a little later.
    void ShowCloudAfter(float talkSeconds);
    void FadeCloudAfter(float seconds);

    // Picking.

    /// Brings the parcel to the front, and sends its taps to `OnSelectParcel`.
    void MakeSelectable(Ref<SceneObject> parcel);
    /// Counts the pick, right or wrong, and shakes the parcel, after which `TakeParcel` runs. The pick that fills
    /// the cart is the last.
    virtual void OnSelectParcel(Ref<SceneObject> selectedParcel);
    /// Sends a copy into the cart. The parcel itself is back, to be picked again, ten seconds later.
    virtual void TakeParcel(Ref<SceneObject> parcel);
    bool IsCartFull() const { return _parcelsOnCartCount >= _mustGetParcels; }

    // The steps of a pick, for the games that take them in their own way.

    static void ShakeParcel(Ref<SceneObject> parcel, Callback<> then);
    /// Hides the parcel for a while, with the sound of a pick, and returns a copy of it that takes no taps.
    Ref<Parcel> LiftCopy(Ref<SceneObject> parcel, float hiddenSeconds);
    void TellJudge(Ref<Parcel> picked) const;
    /// Ends when the parcel has landed and taken an outline's place. Start it on the parcel.
    Routine LoadIntoCart(Ref<Parcel> parcel, float putInSpeed = 1);
    static void SetSelectable(Ref<SceneObject> parcel, bool selectable);
    /// Of the whole scene, hidden objects included.
    static void DestroyTapResponders();

    /// Stamping or signing, with even odds, placed `rise` above the middle of the view.
    static Routine FillInWaybill(float rise);

    /// How many picks fill the cart.
    int _mustGetParcels = 0;
    int _parcelsOnCartCount = 0;
    /// Kept here, as the sticker goes when its cloud does.
    int _wantedNumber = 0;
    Ref<Hero> _tavi;
    Ref<Camera> _camera;
    Ref<Cart> _cart;
    Ref<SceneObject> desireCloud;
    Ref<DesireSticker> _desire;
    Ref<VisibilityHelp> _desireVisibilityHelp;
    Ref<PulsingHelp> _pulsingHelp;
    Ref<HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;

private:
    void ShowCloud();
    void FadeCloud();
};

}  // namespace Torvane
