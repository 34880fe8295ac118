/*
 * Holds what the parcel games share before the checkout: filling the places, asking for a number
 * and taking what is tapped. A tap counts the parcel and shakes it; when the shake ends, a copy
 * flies to the cart while the original hides and later returns. The judge hears whether each pick
 * was right, and gives hints through the cloud or pulsing parcels. `PrepareSceneToScenario` must
 * run first, because the rest uses the objects and the wanted number that it finds.
 */
#include "dayflow/parcels/parcel_game.h"

#include "dayflow/waybills/signing.h"
#include "dayflow/waybills/stamping.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "extenders/extenders.h"
#include "framework/input/local_input.h"
#include "framework/state/game_settings.h"

namespace Torvane {
namespace {

using InputManagement::Local::LocalInputParam;
using InputManagement::Local::SelectableBehaviour;

// For this long a picked parcel is missing from its place; then it can be picked again.
constexpr float RestockSeconds = 10;

/// A template's number is the end of its name, as in "Box_3".
Objects TemplatesFor(const std::string& list) {
    Objects templates = LoadTemplates("Prefabs/Parcels");
    if (list == "ALL") return templates;
    const auto numbers = engine::Split(list, ',');
    // The numbers are compared as whole texts: "1,3" keeps "Box_1" and "Box_3" but drops "Box_13".
    std::erase_if(templates,
                  [&](const auto& box) { return IndexOf(numbers, engine::Split(box->name, '_').back()) < 0; });
    return templates;
}

}  // namespace

void ParcelGame::PrepareSceneToScenario() {
    SceneController::PrepareSceneToScenario();
    _tavi = TryToGetValueUnChecked(HeroesOnScene, HeroType::BluvoTavi);
    _camera = Camera::Main();
    desireCloud = FindChild(_tavi, "CloudDesire");
    _desire = FindChild(_tavi, "sticker")->Get<DesireSticker>();
    _wantedNumber = _desire->Number;
    _cart = Find("Cart")->Get<Cart>();
    _parcelsOnCartCount = 0;
    _mustGetParcels = GameSettings::IsYoungest() ? 6 : 8;
}

// To be called before the places are filled, since `MakeWanted` adds parcels to the pulsing help
// only if it exists by then.
void ParcelGame::ConfigurateUserHelp() {
    _pulsingHelp = _camera->Owner().Add<PulsingHelp>();
    _desireVisibilityHelp = desireCloud->Add<VisibilityHelp>();
    _helpByTimeIfUserDontTakeRightStuff = HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHint);
    _helpByTimeIfUserDontTakeRightStuff->AddUserHelpers({_desireVisibilityHelp});
    if (GameSettings::IsYoungest()) _helpByTimeIfUserDontTakeRightStuff->AddUserHelpers({_pulsingHelp});
}

Ref<Parcel> ParcelGame::PlaceParcel(Ref<SceneObject> place, Ref<SceneObject> original, int order) const {
    const auto parcel = CreateChild(place, original)->Get<Parcel>();
    // Set before `Relabel`, which draws the parcel at this order. The number is one that is not
    // wanted, so each parcel is a wrong one until `MakeWanted` picks it.
    parcel->SheltOrder = order;
    parcel->Relabel(AnyDepartmentBut(_wantedNumber));
    return parcel;
}

std::vector<Ref<Parcel>> ParcelGame::FillPlaces(int wanted) const {
    std::vector<Ref<Parcel>> parcels;
    for (const auto& place : FindChildsNameContains(FindExtended("ParcelPlaces"), "Place ")) {
        // The last two words of the name are the templates and the drawing order: "Place 1,3 12"
        // takes a random box of 1 or 3 and draws it at 12.
        const auto words = engine::Split(place->name, ' ');
        const Objects candidates = TemplatesFor(words[words.size() - 2]);
        const auto order = ParseInt(words.back());
        if (candidates.empty() || !order) throw std::invalid_argument("No parcel fits \"" + place->name + "\"");
        parcels.push_back(PlaceParcel(place, Random::Pick(candidates), *order));
        if (place->Parent()->name == "L") parcels.back()->Owner().Rotate({0, 180, 0});
    }
    // A copy is shuffled, so the wanted parcels are all different while the returned list keeps
    // the order of the places. Asking for more than there are places makes `at` throw.
    auto drawn = parcels;
    Random::Shuffle(drawn);
    for (int i = 0; i < wanted; ++i) MakeWanted(drawn.at(i));
    return parcels;
}

void ParcelGame::MakeWanted(Ref<Parcel> parcel) const {
    if (_pulsingHelp) _pulsingHelp->AddStuffToPulse(parcel);
    parcel->Relabel(_wantedNumber);
}

PlayingSound ParcelGame::AskForNumber(const std::string& opening) const {
    Phrase phrase{"zq-7", Common::ParcelNumber().at(_wantedNumber)};
    if (!opening.empty()) phrase.insert(phrase.begin(), opening);
    return _tavi->SoundBehavior->Talk(phrase);
}

void ParcelGame::ShowCloudAfter(float talkSeconds) {
    StartWithDelay(this, talkSeconds, {this, &ParcelGame::ShowCloud});
    // Both delays run from now: after 3 seconds of talk the cloud shows at 3 and fades at 3 +
    // `CloudSeconds`.
    FadeCloudAfter(talkSeconds + CloudSeconds);
}

void ParcelGame::ShowCloud() {
    // The walk to the checkout may have destroyed the cloud while this call was still waiting.
    if (!desireCloud) return Log::Warning("Hey, the desireCloud was deleted");
    desireCloud->SetActive(true);
}

void ParcelGame::FadeCloudAfter(float seconds) {
    StartWithDelay(this, seconds, {this, &ParcelGame::FadeCloud});
}

void ParcelGame::FadeCloud() {
    // A judge gives its hints only once, so a cloud that it has just asked for must stay.
    const auto& judge = _helpByTimeIfUserDontTakeRightStuff;
    const bool isHinting = judge && judge->HelpStatus() == PopUpStatus::Opened;
    if (_desireVisibilityHelp && !isHinting) _desireVisibilityHelp->TakeAwayHelpFromUser();
}

void ParcelGame::MakeSelectable(Ref<SceneObject> parcel) {
    // Each call moves the parcel by another 5 and adds a responder, so a parcel should come here
    // once.
    parcel->SetLocalPosition(parcel->LocalPosition() - Vec3(0, 0, 5));
    parcel->Add<SelectableBehaviour>()->Selected +=
        {this, [this](const LocalInputParam& tap) { OnSelectParcel(tap.Object); }};
}

void ParcelGame::OnSelectParcel(Ref<SceneObject> selectedParcel) {
    // Counted at the tap, not on landing, so the last pick takes the responders away at once and
    // quick taps cannot overfill the cart.
    ++_parcelsOnCartCount;
    SetSelectable(selectedParcel, false);
    if (IsCartFull()) DestroyTapResponders();
    ShakeParcel(selectedParcel, {this, [this, selectedParcel] { TakeParcel(selectedParcel); }});
}

void ParcelGame::TakeParcel(Ref<SceneObject> parcel) {
    const auto copy = LiftCopy(parcel, RestockSeconds);
    copy->Owner().SetRotation({});  // a bend of the belt may have turned it
    // The original can be tapped again once it is back in sight. After the last pick its responder
    // is gone, and this does nothing.
    SetSelectable(parcel, true);
    TellJudge(copy);
    // Right or wrong, the copy goes into the cart; the checkout sorts it out later.
    copy->Start(LoadIntoCart(copy));
}

void ParcelGame::ShakeParcel(Ref<SceneObject> parcel, Callback<> then) {
    // An unfinished shake is brought to its end first, or the new one would start from a distorted
    // scale.
    Tween::CompleteAll(parcel);
    Tween::ShakeScale(parcel, 0.4f, 0.3f, 5, 90, false).OnComplete(std::move(then));
}

Ref<Parcel> ParcelGame::LiftCopy(Ref<SceneObject> parcel, float hiddenSeconds) {
    // A hidden parcel misses the end of the hint, and would come back swollen.
    if (const auto pulse = parcel->Get<Pulse>()) parcel->SetLocalScale(pulse->BeforePulseSize);

    const auto copy = Duplicate(parcel)->Get<Parcel>();
    // The copy must neither answer taps nor go on pulsing in the cart.
    DestroyIfExist<SelectableBehaviour>(copy);
    DestroyIfExist<Pulse>(copy);
    // A copy begins in department 1, so it has to be given the original's number again.
    copy->Relabel(parcel->Get<Parcel>()->NumberOfDepartment);
    // Run by the game, because the parcel itself is hidden in the meantime.
    Start(HideAndShowOverSeconds(parcel, hiddenSeconds));
    SoundEffectsPlayer::Play("Zvyk zaleta");
    return copy;
}

void ParcelGame::TellJudge(Ref<Parcel> picked) const {
    // The last pick ends its shake when the judge may have been dismissed.
    if (!_helpByTimeIfUserDontTakeRightStuff) return;
    if (IsPruductInList(picked)) {
        _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidRightAction();
    } else {
        _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidWrongAction();
    }
}

Routine ParcelGame::LoadIntoCart(Ref<Parcel> parcel, float putInSpeed) {
    co_await _cart->PutStuffInCart(parcel, 3.1f, 0.9f, putInSpeed);
    // Waits until the parcel lies still, so the nearest outline is sought from its final height.
    _cart->HideGhostBoxNear(parcel);
}

void ParcelGame::SetSelectable(Ref<SceneObject> parcel, bool selectable) {
    if (const auto responder = parcel->Get<SelectableBehaviour>()) responder->SetEnabled(selectable);
}

void ParcelGame::DestroyTapResponders() {
    // This takes responders from the whole scene, not just from parcels, so buttons such as those
    // of the repeat panel must get theirs afterwards.
    for (const auto& responder : FindComponents<SelectableBehaviour>(true)) responder->Destroy();
}

Routine ParcelGame::FillInWaybill(float rise) {
    // Stamping or signing is drawn at random, and the routine is handed back for the caller to
    // await.
    return Rand::RandomBool() ? Quorvel::StampBill(rise) : Quorvel::SignBill(rise);
}

}  // namespace Torvane
