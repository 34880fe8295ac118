/*
 * Runs the round in which parcels ride past and are picked into the cart. RunScenario opens the
 * shared quota of right parcels, hooks up the belts, waits for a full cart or the end of the time,
 * and then checks out. In between, the events drive the game: a new parcel becomes selectable, and
 * one that reaches the end of its belt stops being so.
 */
#include "dayflow/conveyor/conveyor_game.h"

#include "dayflow/conveyor/parcel_generator.h"
#include "dayflow/conveyor/way_points.h"
#include "engine/animation/tween.h"
#include "extenders/extenders.h"

namespace Torvane::ScenesManagment {
namespace {

constexpr float WalkSpeed = 1.8f;

}  // namespace

FindParcelsType2Scene::FindParcelsType2Scene()
    : CheckoutGame(KUZ::Scenes::FindParcelsType2, {.fadesCloud = true, .logsCount = false}) {}

Routine FindParcelsType2Scene::RunScenario() {
    desireCloud->SetActive(false);
    ParcelGenerator::Shared->AllowGenerateRightParcels = true;
    // Those that were riding when the child last left would otherwise use up the quota for good.
    ParcelGenerator::Shared->GeneratedPackagesWithRightDepartments = 0;
    AudioController::PlayMusic("Loop 16 song", 0.5f);
    ConfigurateUserHelp();
    SetDragBehaviour();
    ShowCloudAfter(AskForNumber("zq-19").Length());
    _tavi->Walking->SetWalkSpeed(WalkSpeed);
    co_await Seconds(0.1f);

    PushCart();
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    const RoutineHandle round = Start(RunOutOfTime());
    // The timer runs beside this wait, and whichever condition comes true first ends the round.
    co_await Until([&] { return IsCartFull() || round.IsFinished(); });

    // Closed before the checkout, so that belts still running bring only parcels with other
    // numbers.
    ParcelGenerator::Shared->AllowGenerateRightParcels = false;
    co_await CheckOut();
}

Routine FindParcelsType2Scene::RunOutOfTime() {
    co_await Seconds(timeUntilTheEndOfRound);
    _cart->KeepGhostBoxes(0);
}

void FindParcelsType2Scene::SetDragBehaviour() {
    for (const auto& generator : FindComponents<ParcelGenerator>()) {
        generator->OnObjectGenerated += {this, &FindParcelsType2Scene::OnGenerateNewObj};
    }
    for (const auto& end : FindComponents<EndPoint>())
        end->ObjectOnPoint += {this, &FindParcelsType2Scene::OnEndOfBelt};
}

void FindParcelsType2Scene::OnGenerateNewObj(Ref<SceneObject> parcel) {
    MakeSelectable(parcel);
    // Only parcels that are asked for join the pulsing help, so the hint never points at a wrong
    // one.
    if (IsPruductInList(parcel->Get<Parcel>())) _pulsingHelp->AddStuffToPulse(parcel->Get<Parcel>());
}

void FindParcelsType2Scene::OnEndOfBelt(Ref<SceneObject> tray) {
    // The search includes inactive objects, so a parcel that has been switched off is still found.
    // A tray with none at all is logged as an error and needs no further work.
    const auto parcel = tray->GetInChildren<Parcel>(true);
    if (!parcel) {
        return Log::Exception(std::logic_error(fmt::format("<color=blue>NULL-parcel: {}</color>", tray->name)));
    }
    // A pick that is still shaking has been counted, so its copy must get away before the tray goes.
    Tween::CompleteAll(Ref<SceneObject>(parcel));
    SetSelectable(parcel, false);
    if (_pulsingHelp && _pulsingHelp->ContainsStuff(parcel)) _pulsingHelp->RemoveFromPulsing(parcel);
}

void FindParcelsType2Scene::OnWalkToCheckOut() {
    for (const auto& generator : FindComponents<ParcelGenerator>()) {
        // Parcels made from here on are no longer selectable. The end points keep their handler,
        // since trays already on their way still arrive and their parcels must be released.
        generator->OnObjectGenerated -= {this, &FindParcelsType2Scene::OnGenerateNewObj};
    }
}

void FindParcelsType2Scene::BeforeWaybill() {
    // An empty cart gets its own result before the waybill; otherwise the result stays as it is.
    if (_parcelsOnCartCount == 0) Result = FindParcelResult::PlayerDoesntTookAnything;
}

}  // namespace Torvane::ScenesManagment
