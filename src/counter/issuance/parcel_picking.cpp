/*
 * Runs the queue of consumers and the child's turn for the tasks in which a parcel is picked.
 * OpenCounter deals out what each consumer wants, and ServeQueue sets currentConsumer and
 * consumersPackage before it awaits the derived class's Serve, which relies on both. ChildsTurn
 * lasts until game2plus, for taps by the youngest, or game, for drags, goes false. Both ways of
 * giving a parcel start MoveToCorrectPlace and keep it in _placing, and hints hold back while that
 * runs.
 */
#include "counter/issuance/parcel_picking.h"

#include "dayflow/map/game_map_scene.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "extenders/extenders.h"
#include "framework/sorting/sorters.h"
#include "framework/state/game_settings.h"

using namespace Torvane;
using namespace Torvane::Extenders;
using HandOver::Beat;

namespace {

constexpr int FewestConsumers = 3;
constexpr int OrderAboveConsumer = 60;
constexpr float FlightRate = 6;
constexpr float InHandDistance = 0.03f;
constexpr float ResizeSeconds = 0.5f;

// With the consumer at order 10 the parcel gets 70, whatever it had before. There must be a
// LayerSorter on the parcel and one found from the consumer's part through its parents.
void SortInFrontOf(Ref<SceneObject> parcel, Ref<SceneObject> partOfConsumer) {
    const int order = partOfConsumer->GetInParent<LayerSorter>()->AdditionalOrder();
    parcel->Get<LayerSorter>()->SetAdditionalOrder(order + OrderAboveConsumer);
}

}  // namespace

void ParcelPicking::Describe(Schema& schema) {
    schema.Field("itemDropSound", &ParcelPicking::itemDropSound);
    schema.Field("consumers", &ParcelPicking::consumers);
    schema.Field("packages", &ParcelPicking::packages);
    schema.Field("scene", &ParcelPicking::scene);
    schema.Field("heldScale", &ParcelPicking::heldScale);
}

void ParcelPicking::OnEnable() {
    const auto judge = HelpByTimeIfUserDontDoRightAction::GetNewInstance(_userSelectedRightStuff,
                                                                         _userSelectedWrongStuff, HandOver::HintDelay);
    _helpByTimeIfUserDontTakeRightStuff = judge;
    judge->OnGiveUserHelp += {this, &ParcelPicking::OnHintDue};
    judge->OnTakeHelpBackFromUser += {this, &ParcelPicking::StopHelp};
    OnDropCorrect += {this, &ParcelPicking::OnDropItem};
    OnDropWrongNoPar += {this, &ParcelPicking::OnWrongParcel};
    OnGameFinished += {this, &ParcelPicking::GameFinished};
    OnItemTaken += {this, &ParcelPicking::OnParcelTaken};
}

void ParcelPicking::OnDisable() {
    if (const auto judge = _helpByTimeIfUserDontTakeRightStuff) {
        judge->OnGiveUserHelp -= {this, &ParcelPicking::OnHintDue};
        judge->OnTakeHelpBackFromUser -= {this, &ParcelPicking::StopHelp};
    }
    // A handler left here would be joined by a second one at the next enabling, and one drop would
    // start two flights.
    OnDropCorrect -= {this, &ParcelPicking::OnDropItem};
    OnDropWrongNoPar -= {this, &ParcelPicking::OnWrongParcel};
    OnGameFinished -= {this, &ParcelPicking::GameFinished};
    OnItemTaken -= {this, &ParcelPicking::OnParcelTaken};
}

void ParcelPicking::OpenCounter(int mostConsumers) {
    HandOver::OpenCounter();
    // The upper bound is left out, hence the 1: a most of 6 gives 3 to 6. Both lists need at least
    // that many entries for at() below.
    consumersCount = Random::Range(FewestConsumers, mostConsumers + 1);
    consumers = Extensions::Shuffle(consumers);
    packages = Extensions::Shuffle(packages);
    for (int i = 0; i < consumersCount; ++i) {
        const auto request = HandOver::PackageOf(consumers.at(i));
        const auto picture = Instantiate(packages.at(i), request->spawnPoint);
        picture->SetLocalPosition({});
        // This fixes the consumer's wish: IsWanted compares taps with this number, and
        // CheckIsDropCorrect compares drops.
        request->Get<DragGame_Parent>()->number = picture->Get<Package>()->number;
    }
    tavi = HandOver::FindTavi();
    Start(ServeQueue());
}

Routine ParcelPicking::ServeQueue() {
    co_await Seconds(Beat);
    co_await tavi->SoundBehavior->Talk("zq-50");
    for (int i = 0; i < consumersCount; ++i) {
        currentConsumer = consumers[i];
        consumersPackage = HandOver::PackageOf(currentConsumer);
        co_await HandOver::WalkIn(currentConsumer);
        co_await Serve();
        // Not awaited, so the queue moves on while this consumer leaves.
        HandOver::WalkOff(*this, currentConsumer);
    }
    GameMapScene::TransitHereAfterEndOfTask();
}

Routine ParcelPicking::ChildsTurn() {
    Log::Info("Drag game started");
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    // Until the first turn sets this, IsWanted is false for every parcel.
    currentPackageParent = consumersPackage->Get<DragGame_Parent>();
    if (GameSettings::IsYoungest()) {
        game2plus = true;
        co_await While([this] { return game2plus; });
    } else {
        OverrideLevelParams(1, false, "");
        StartGame();
        while (game) co_await EndOfFrame();
    }
    tavi->SoundBehavior->StopTalking();
    _helpByTimeIfUserDontTakeRightStuff->Stop();
}

// Awaits `signing` only if the waybill is chosen; otherwise it is dropped. After a payment
// HoldParcel runs while the hall is still dark, so the change of pose is not seen.
Routine ParcelPicking::Settle(Routine signing) {
    if (HandOver::ChooseWaybill()) {
        co_await HandOver::TakeSignature(tavi, std::move(signing));
        HoldParcel();
    } else {
        co_await HandOver::TakePayment(tavi, scene, {this, &ParcelPicking::HoldParcel});
    }
}

void ParcelPicking::HoldParcel() {
    // Switching the hall off has cleared the parameter, without which the arms would drop.
    currentConsumer->AnimationMachine->SetBool("box", true);
    currentConsumer->AnimationMachine->Play("Box_3_idle");
}

bool ParcelPicking::IsWanted(const DragGame_Child& parcel) const {
    return currentPackageParent && parcel.objValue == currentPackageParent->number;
}

// Takes the first match, and gives an empty reference if no parcel fits. Callers must test for
// that.
Ref<SceneObject> ParcelPicking::FindWantedParcel() const {
    for (const auto& parcel : FindComponents<DragGame_Child>()) {
        if (IsWanted(*parcel)) return parcel;
    }
    return {};
}

// More than a query: a right drop also triggers OnParcelFound, so each drop should be checked
// once. The parcel must carry a DragGame_Child.
bool ParcelPicking::CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> parcel) {
    const bool correct = target && parcel && parcel->Get<DragGame_Child>()->objValue == target->number;
    Log::Info("{}", correct);
    if (correct) OnParcelFound();
    return correct;
}

void ParcelPicking::OnParcelFound() {
    HandOver::FadeOut(*this, consumersPackage->transparentBox);
    currentConsumer->AnimationMachine->Play("Box_2");
}

void ParcelPicking::OnParcelTaken() {
    AudioController::PlaySound("knopka 1");
    // Taking up any parcel, wanted or not, is reported as a right action.
    _userSelectedRightStuff.Value()();
}

void ParcelPicking::OnDropItem(Ref<DragGame_Child> parcel, Ref<DragGame_Parent> target) {
    AudioController::PlaySound("Throw");
    const auto request = target->Get<Package>();
    _placing = request->Start(MoveToCorrectPlace(parcel, request->hand));
    if (!gameFinished) parcel->Owner().SetParent(target);
}

void ParcelPicking::GiveTappedParcel(Ref<DragGame_Child> parcel) {
    AudioController::PlaySound("knopka 1");
    OnParcelFound();
    SortInFrontOf(parcel, currentPackageParent);
    _placing = Start(MoveToCorrectPlace(parcel, consumersPackage->hand));
    Start(PulseOnce(parcel));
    // Keeps a second tap from giving the parcel again in flight, since PackageGiveaway1 leaves
    // game2plus set until the landing.
    parcel->Get<BoxCollider>()->SetEnabled(false);
}

Routine ParcelPicking::FlyIntoHand(Ref<SceneObject> parcel, Ref<SceneObject> hand, Callback<> onStep) {
    co_await Seconds(Beat);
    const Tween shrinking = Tween::ScaleTo(parcel, heldScale, ResizeSeconds);
    co_await GlideTo(parcel, hand, FlightRate, InHandDistance, onStep);
    // The glide may end before the shrinking does, and the parcel must be at heldScale before the
    // hand becomes its parent.
    shrinking.Complete();
    Log::Info("move to correct place finished");
    parcel->SetParent(hand);
    // Releases ChildsTurn for the youngest, now that the parcel is attached to the hand.
    game2plus = false;
    SortInFrontOf(parcel, hand);
}

void ParcelPicking::GameFinished() {
    Log::Info("Finished!!");
    game = false;
}

void ParcelPicking::OnHintDue() {
    // A pulse begun in flight would compete with the shrinking for the parcel's scale.
    if (!_placing.IsRunning()) StartHelp();
}

void ParcelPicking::StartPulse(Ref<SceneObject> object, Vec3 restingScale) {
    pulsingObject = object;
    pulsingObjectDefaultScale = restingScale;
    pulse = Start(PulseEternally(object));
}

// Stops the pulse and clears pulsingObject at the call itself, not when awaited, so a second
// StopHelp during the half second of resizing starts nothing. The saved scale is needed because a
// pulse can break off at any size.
Routine ParcelPicking::EndPulse() {
    pulse.Stop();
    return ScaleOverSeconds(std::exchange(pulsingObject, nullptr), pulsingObjectDefaultScale, ResizeSeconds);
}

void ParcelPicking::StopHelp() {
    Log::Info("StopHelp");
    if (pulsingObject) Start(EndPulse());
}
