/*
 * Plays one visit to a carriage: it takes over the look and the cart from the platform, fills the
 * places, lets the child pick, and loads the platform scene again. Three routines run beside the
 * scenario, for the finger hint, the exit button and the limit of picks. They share the pick
 * counters with it, and every way out goes through LeaveAfter, which holds the scene until the
 * picks under way have landed. The cart is handed to the carrier before that wait.
 */
#include "dayflow/train/carriage_game.h"

#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/train/train.h"
#include "engine/ui/controls.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"
#include "services/scenes/scene_loader_base.h"
#include "services/tutorial/finger_tutorial.h"

namespace Torvane {
namespace {

constexpr float SlowFlight = 4;

void LogStep(const char* step) {
    Log::Info("<color=blue>{}</color>", step);
}

}  // namespace

void FindParcelsType3InsideScene::PrepareSceneToScenario() {
    ParcelGame::PrepareSceneToScenario();
    _cart->KeepGhostBoxes(_mustGetParcels);
    _parcelsOnCartCount = _cart->CountParcelsInContent();
    _parcelsTakenToCart = _picksUnderWay = 0;
    isExitPressed = false;
    _carrier = FindComponent<ValuesBetweenScenes>();
    if (const auto button = CanvasUIReturn::instance()) button->OnReturnButtonClickEvent += &RemoveCartBeforeLeaveScene;
}

void FindParcelsType3InsideScene::ReleaseScene() {
    ParcelGame::ReleaseScene();
    // Undoes the subscription from PrepareSceneToScenario; on a button that outlives the scene,
    // each visit would otherwise add the handler once more.
    if (const auto button = CanvasUIReturn::instance()) button->OnReturnButtonClickEvent -= &RemoveCartBeforeLeaveScene;
}

Routine FindParcelsType3InsideScene::RunScenario() {
    desireCloud->SetActive(false);
    LogStep("RunScenario");
    if (_carrier) LoadPreviousSceneSettings(*_carrier);
    ConfigurateUserHelp();
    LogStep("LoadSceneStuff");
    CreateParcels();
    LogStep("CreateParcels");
    // Tavi is not to start speaking while the level is still loading.
    co_await While(&KUZ::SceneLoaderBase::IsLoadingLevel);
    co_await Seconds(AskForNumber().Length());

    desireCloud->SetActive(true);
    // Taps count only from here on, once Tavi has finished asking.
    SetDragBehaviour();
    Start(ShowExitButton());
    Start(HelpToFindParcels(SecondsBeforeHint));
    Start(ExitAferTakingRightParcels());
    LogStep("SetDragBehaviour");
    for (const auto& box : FindChild(_cart, "CartContent")->GetAllInChildren<BoxCollider>()) box->isTrigger = false;
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    FadeCloudAfter(CloudSeconds);
    LogStep("WaitUntil(() => _cart.CountParcelsInContent() == _mustGetParcels)");
    // This counts picks, not landings, so the last parcel may still be in the air. LeaveAfter
    // waits for it.
    co_await Until([this] { return IsCartFull(); });

    SetNextSceneSettings();
    LogStep("SetNextSceneSettings");
    co_await LeaveAfter(0.5f);
}

void FindParcelsType3InsideScene::LoadPreviousSceneSettings(const ValuesBetweenScenes& settings) {
    PaintChildren(Find("Walls"), settings.VagonColor.WithAlpha(1));
    PaintChildren(Find("Lines"), Brightened(settings.VagonColor, 0.7f));
    settings.ExchangeCart();
    settings.MatchBoxes(Find("Screen_1"));
}

// Hides the base version rather than overriding it, and makes no pulsing hint, so MakeWanted has
// none to add the parcels to.
void FindParcelsType3InsideScene::ConfigurateUserHelp() {
    _desireVisibilityHelp = desireCloud->Add<VisibilityHelp>();
    _helpByTimeIfUserDontTakeRightStuff = HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHint);
    _helpByTimeIfUserDontTakeRightStuff->AddUserHelpers({_desireVisibilityHelp});
}

void FindParcelsType3InsideScene::CreateParcels() {
    maxQuantityOfPackagesWithRightDepartmentsPerVagon = GameSettings::IsYoungest() ? 2 : 3;
    rightParcelsInside = _parcels = FillPlaces(maxQuantityOfPackagesWithRightDepartmentsPerVagon);
    // The other parcels never get the wanted number, so exactly the wanted ones remain: 2 for the
    // youngest, otherwise 3.
    std::erase_if(rightParcelsInside, [this](const auto& parcel) { return !IsPruductInList(parcel); });
}

void FindParcelsType3InsideScene::SetDragBehaviour() {
    for (const auto& parcel : _parcels) MakeSelectable(parcel);
}

void FindParcelsType3InsideScene::UnsetDragBehaviour() {
    for (const auto& parcel : _parcels) SetSelectable(parcel, false);
}

void FindParcelsType3InsideScene::OnSelectParcel(Ref<SceneObject> selectedParcel) {
    // Comes before the counting, so a tap after the exit button changes nothing.
    if (isExitPressed) return;
    ++_parcelsTakenToCart;
    // Goes up at the tap and down at the end of FlyIntoCart, which covers the shake as well as the
    // flight. A pick that never got that far would keep LeaveAfter waiting for good.
    ++_picksUnderWay;
    ParcelGame::OnSelectParcel(selectedParcel);
}

void FindParcelsType3InsideScene::TakeParcel(Ref<SceneObject> parcel) {
    // Keeps the finger hint off a parcel that is already taken. For a wrong parcel there is
    // nothing to erase.
    std::erase(rightParcelsInside, parcel->Get<Parcel>());
    // Unlike in the base game, the parcel does not come back during the visit, so it cannot be
    // picked twice.
    const auto copy = LiftCopy(parcel, ForGoodSeconds);
    TellJudge(copy);
    copy->Start(FlyIntoCart(copy));
}

Routine FindParcelsType3InsideScene::FlyIntoCart(Ref<Parcel> copy) {
    co_await LoadIntoCart(copy, SlowFlight);
    copy->Owner().SetPosition(copy->Owner().Position().WithZ(0));
    // Last, so that the scene cannot be left before the copy lies in its final position.
    --_picksUnderWay;
}

Routine FindParcelsType3InsideScene::HelpToFindParcels(float seconds) {
    co_await Seconds(seconds);
    // The list is read after the wait, so only wanted parcels still in their places get a finger.
    for (const auto& parcel : rightParcelsInside) FingerTutorialTap(FindChild(parcel, "sticker"));
}

void FindParcelsType3InsideScene::FingerTutorialTap(Ref<SceneObject> target) {
    // Just under the number, which the child is to see.
    const Vec3 point = target->Position() + Vec3(0.35f, -0.3f);
    KUZ_Tutorials::FingerTutorial::Create(Tap(point, false).SetLoops(-1))->Play();
}

Routine FindParcelsType3InsideScene::ShowExitButton() {
    // The way out is offered only after a first pick, right or wrong.
    co_await Until([this] { return _parcelsTakenToCart > 0; });
    const auto button = FindChild(Find("Canvas"), "ContinueButton")->Get<Button>();
    button->onClick += {this, [this, button] {
                            isExitPressed = true;
                            // A second click would otherwise start the exit again.
                            button->onClick.Clear();
                            ExitFromCarriage();
                        }};
    button->Owner().SetActive(true);
}

Routine FindParcelsType3InsideScene::ExitAferTakingRightParcels() {
    // Wrong picks count as well: for the youngest, one right and one wrong parcel end the visit.
    co_await Until([this] { return _parcelsTakenToCart >= maxQuantityOfPackagesWithRightDepartmentsPerVagon; });
    ExitFromCarriage();
}

void FindParcelsType3InsideScene::ExitFromCarriage() {
    SetNextSceneSettings();
    // No new pick may begin during the wait that follows, or it would put off the leaving.
    UnsetDragBehaviour();
    Start(LeaveAfter(0.4f));
}

Routine FindParcelsType3InsideScene::LeaveAfter(float seconds) {
    co_await Seconds(seconds);
    // The pause alone is not enough, as a parcel tapped just before may fly for longer than that.
    co_await Until([this] { return _picksUnderWay == 0; });
    LoadNextScene(KUZ::Scenes::FindParcelsType3Outside);
}

void FindParcelsType3InsideScene::SetNextSceneSettings() const {
    if (_carrier) _carrier->CarryCart();
}

}  // namespace Torvane
