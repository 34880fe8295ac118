/*
 * Runs the attic search from the fall of the parcels to the filled waybill. The parcels are made
 * and some drop under physics; then all are frozen into triggers, the number is asked for, and
 * only after that can they be picked. A pick shakes the parcel and is then judged: a wrong one
 * becomes selectable again, a right one leaves the list and a copy of it goes to the cart. The
 * scenario meanwhile waits for the cart to be full.
 */
#include "dayflow/falling/falling_game.h"

#include "dayflow/map/game_map_scene.h"
#include "extenders/bodies.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"

namespace Torvane {
namespace {

constexpr float ParcelScale = 1.2f;
constexpr float FallingScale = 0.9f;
constexpr float FallSeconds = 0.5f;
constexpr const char* Falling = "Falling";

constexpr std::array TaviWrongParcelPhrases = {"zq-23", "zq-24", "zq-25"};

}  // namespace

void FindParcelsType4Scene::PrepareSceneToScenario() {
    ParcelGame::PrepareSceneToScenario();
    // The same number sets the ghost boxes on the cart and is handed to FillPlaces.
    _mustGetParcels = GameSettings::IsYoungest() ? 2 : 3;
    _cart->KeepGhostBoxes(_mustGetParcels);
}

Routine FindParcelsType4Scene::RunScenario() {
    AudioController::PlayMusic("Loop 15 song", 0.5f);
    ConfigurateUserHelp();
    _desireVisibilityHelp->ForcedTakeAwayHelpFromUser();
    Log::Info("{}", desireCloud->name);
    co_await CreateParcels();

    // One that is still falling stops where it is: as a trigger it would drop through the floor.
    Stop(Falling);
    for (const auto& parcel : parcels) {
        // Parcels that have landed have already lost their body, and others never had one.
        DestroyIfExist<RigidBody>(parcel);
        parcel->Get<Collider>()->isTrigger = true;
    }
    co_await AskForNumber("zq-22");
    _desireVisibilityHelp->GiveHelpToUser();

    // Comes after the question, so nothing can be picked before the number has been asked for.
    SetDragBehaviour();
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    FadeCloudAfter(CloudSeconds);
    co_await Until([this] { return IsCartFull(); });

    DeactivateParcels();
    Log::Info("Finished!");
    _helpByTimeIfUserDontTakeRightStuff->Stop();
    _tavi->SoundBehavior->StopTalking();
    co_await Seconds(1.5f);
    co_await FillInWaybill(0);
    GameMapScene::TransitHereAfterEndOfTask();
}

Routine FindParcelsType4Scene::CreateParcels() {
    parcels = FillPlaces(_mustGetParcels);
    for (const Ref<SceneObject> parcel : parcels) {
        parcel->SetLocalScale(parcel->LocalScale() * ParcelScale);
        // Solid for now, so that a falling parcel can land on something.
        parcel->Get<Collider>()->isTrigger = false;
        if (parcel->Parent()->name.find("Fall Down") != std::string::npos) Start(Falling, Fall(parcel));
    }
    // A fixed wait, not one for the landings; the caller stops the falls that take longer.
    co_await Seconds(FallSeconds);
}

Routine FindParcelsType4Scene::Fall(Ref<SceneObject> parcel) {
    // This multiplies with the earlier scale: 1.2 times 0.9 leaves a falling parcel at 1.08 of its
    // original size.
    parcel->SetLocalScale(parcel->LocalScale() * FallingScale);
    const auto body = parcel->Add<RigidBody>();
    body->freezeRotation = true;
    body->velocity = {Random::Range(-2.0f, 2.0f), -10};
    co_await WaitUntilFreeFallEnd(body);
    body->Destroy();
}

void FindParcelsType4Scene::SetDragBehaviour() {
    for (const auto& parcel : parcels) MakeSelectable(parcel);
}

void FindParcelsType4Scene::DeactivateParcels() {
    for (const auto& parcel : parcels) parcel->Get<Collider>()->SetEnabled(false);
}

void FindParcelsType4Scene::OnSelectParcel(Ref<SceneObject> selectedParcel) {
    if (IsCartFull()) return;
    // Stays off during the shake, so the same parcel cannot be picked twice before it is judged.
    SetSelectable(selectedParcel, false);
    ShakeParcel(selectedParcel, {this, [this, selectedParcel] { TakeParcel(selectedParcel); }});
}

void FindParcelsType4Scene::TakeParcel(Ref<SceneObject> parcel) {
    const auto picked = parcel->Get<Parcel>();
    TellJudge(picked);
    if (!IsPruductInList(picked)) {
        _tavi->SoundBehavior->Talk(Random::Pick(TaviWrongParcelPhrases));
        SetSelectable(parcel, true);
        return;
    }
    // Once out of the list, the parcel is no longer touched by DeactivateParcels.
    std::erase(parcels, picked);
    const auto copy = LiftCopy(parcel, ForGoodSeconds);
    // Counted before the loading starts, so the count does not wait for the copy to arrive.
    ++_parcelsOnCartCount;
    copy->Start(LoadIntoCart(copy));
}

}  // namespace Torvane
