/*
 * Runs one walk along the train, from the loading of the scene to a carriage door or the checkout.
 * RunScenario restores what a carriage visit left behind, starts the walking rhythm and waits for
 * the cart to fill. A separate timed routine makes the carriages answer taps, and a tap starts
 * Enter, which walks Tavi to the door, packs the cart and boxes into ValuesBetweenScenes and loads
 * the inside scene. _isShoping and _isAllParcelsCollected decide whether a tap still counts.
 * _returnedFromInsideScene marks the carriage in "Cell1" as just visited, which keeps it shut
 * until its cell moves.
 */
#include "dayflow/train/platform_game.h"

#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/parcels/endless_road.h"
#include "extenders/extenders.h"
#include "framework/input/local_input.h"
#include "services/scenes/scene_loader_base.h"

namespace Torvane {
namespace {

using InputManagement::Local::SelectableBehaviour;

constexpr float BriskSpeed = 3;
constexpr float StrollSpeed = 1.5f;
constexpr float SecondsBeforeTaps = 3;
constexpr float DoorSeconds = 1.1f;
/// How far from the middle of a door Tavi stops.
constexpr float DoorGap = 3;
/// Nearer than this beyond a door, there is no room to turn the cart.
constexpr float JustPastDoor = 2;

}  // namespace

FindParcelsType3OutsideScene::FindParcelsType3OutsideScene()
    : CheckoutGame(KUZ::Scenes::FindParcelsType3Outside, {.dismissesJudgeForYoungest = false, .cameraSize = 6}) {}

void FindParcelsType3OutsideScene::PrepareSceneToScenario() {
    CheckoutGame::PrepareSceneToScenario();
    _returnedFromInsideScene = _wasFirstWagonMoved = _isAllParcelsCollected = false;
    if (const auto button = CanvasUIReturn::instance()) button->OnReturnButtonClickEvent += &RemoveCartBeforeLeaveScene;
}

void FindParcelsType3OutsideScene::ReleaseScene() {
    CheckoutGame::ReleaseScene();
    if (const auto button = CanvasUIReturn::instance()) button->OnReturnButtonClickEvent -= &RemoveCartBeforeLeaveScene;
}

Routine FindParcelsType3OutsideScene::RunScenario() {
    desireCloud->SetActive(false);
    AudioController::PlayMusic("Loop 11 song", 0.5f);
    // A first visit has no carrier. A carrier whose cart is gone is treated in the same way, since
    // there is nothing to put back.
    if (const auto carrier = FindComponent<ValuesBetweenScenes>(); carrier && carrier->Cart) {
        LoadPreviousSceneSettings(*carrier);
        CloseFirstTrain();
    } else {
        _tavi->SoundBehavior->Talk("zq-20");
    }
    ConfigurateUserHelp();
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    auto markers = FindAll("EnterButton");
    std::erase_if(markers, [](const auto& marker) { return marker->IsTemplate(); });
    for (const auto& marker : markers) marker->SetActive(false);
    Start(IeStartSelectsble());
    co_await While(&KUZ::SceneLoaderBase::IsLoadingLevel);

    const RoutineHandle rhythm = Start(WalkLogic());
    co_await Seconds(0.1f);
    PushCart();
    _tavi->AnimationMachine->speed = 1.2f;
    for (const auto& marker : markers) marker->SetActive(!IsJustVisited(marker));
    co_await Until([this] { return _cart->CountParcelsInContent() >= _mustGetParcels; });

    // Otherwise WalkLogic would go on changing the walk speed during the checkout.
    rhythm.Stop();
    co_await CheckOut();
}

void FindParcelsType3OutsideScene::LoadPreviousSceneSettings(const ValuesBetweenScenes& settings) {
    Log::Info("<color=blue>LoadPreviousSceneSettings</color>");
    _returnedFromInsideScene = true;
    const auto cell = Find("Cell1");
    cell->GetInChildren<Train>()->Color.SetValue(settings.VagonColor);
    // The cart brings its own checkout, which knows its voyager.
    settings.ExchangeCart();
    // Must come after ExchangeCart, which destroys the scene's own cart: the road has to follow a
    // child of the cart that stays.
    FindComponent<EndlessRoad>()->Voyager = FindChild(settings.Cart, "Voyager");
    // MatchBoxes reads the carried boxes, so they are destroyed only after it.
    settings.MatchBoxes(cell);
    settings.RemoveDisapperableBoxes();
}

void FindParcelsType3OutsideScene::CloseFirstTrain() {
    const auto train = Find("Cell1")->GetInChildren<Train>();
    FindChild(train, "EnterButton")->SetActive(false);
    Start(MoveOverSeconds(FindChild(train, "Door"), FindChild(train, "ClosedDoorPosition"), DoorSeconds));
    AudioController::PlaySound("dver vagona");
}

void FindParcelsType3OutsideScene::ConfigurateUserHelp() {
    _helpByTimeIfUserDontTakeRightStuff = HelpByTimeIfUserDontDoRightAction::GetNewInstance(SecondsBeforeHint);
    for (const auto& train : FindComponents<Train>()) {
        for (const auto& light : FindChildsNameContains(train, "light")) {
            const auto hint = light->Add<VisibilityHelp>();
            // Taken away at once, so that no light shows its hint before the helper gives it.
            hint->ForcedTakeAwayHelpFromUser();
            _helpByTimeIfUserDontTakeRightStuff->AddUserHelpers({hint});
        }
    }
}

Routine FindParcelsType3OutsideScene::WalkLogic() {
    // The first brisk spell lasts 1.2 seconds and the later ones 2, each followed by 8 seconds at
    // the slower speed. From the second round on, that averages (3 * 2 + 1.5 * 8) / 10 = 1.8. The
    // loop has no end of its own: RunScenario stops it through the handle.
    for (float briskSeconds = 1.2f;; briskSeconds = 2) {
        _tavi->Walking->SetWalkSpeed(BriskSpeed);
        co_await Seconds(briskSeconds);
        _tavi->Walking->SetWalkSpeed(StrollSpeed);
        co_await Seconds(8);
    }
}

Routine FindParcelsType3OutsideScene::IeStartSelectsble() {
    co_await Seconds(SecondsBeforeTaps);
    SetDragBehaviour();
}

void FindParcelsType3OutsideScene::SetDragBehaviour() {
    for (const auto& train : FindComponents<Train>()) {
        if (!IsJustVisited(train)) {
            MakeTrainSelectable(train);
            continue;
        }
        const auto reopen = [this, train](Ref<SceneObject> cell) {
            // The handler stays subscribed while the road turns, so the flag lets only the first
            // move reopen the carriage. Without it, every round would add another
            // SelectableBehaviour.
            if (cell == train->Owner().Parent() && !_wasFirstWagonMoved) OpenFirstTrain(train);
        };
        FindComponent<EndlessRoad>()->CellChangedPosition += {this, reopen};
    }
}

bool FindParcelsType3OutsideScene::IsJustVisited(Ref<SceneObject> partOfCell) const {
    // On a first visit the flag settles the answer before Find is called. The argument may be the
    // carriage or a part of it, such as its marker.
    return _returnedFromInsideScene && partOfCell->IsWithin(*Find("Cell1"));
}

void FindParcelsType3OutsideScene::MakeTrainSelectable(Ref<Train> train) {
    // One that comes round while Tavi is on her way to a door, or to the checkout, does not answer.
    const auto onTap = [this, train] {
        // Both flags are read at the moment of the tap. Enter reaches WalkToTrainDoor without a
        // wait, and that clears _isShoping, so a second tap starts no second walk.
        if (_isShoping && !_isAllParcelsCollected) Start(Enter(train));
    };
    train->Owner().Add<SelectableBehaviour>()->Selected += {this, onTap};
}

void FindParcelsType3OutsideScene::OpenFirstTrain(Ref<Train> train) {
    MakeTrainSelectable(train);
    _wasFirstWagonMoved = true;
    FindChild(train, "EnterButton")->SetActive(true);
    FindChild(train, "Door")->SetPositionXY(Get2DPosition(FindChild(train, "OpenedDoorPosition")));
}

Routine FindParcelsType3OutsideScene::Enter(Ref<Train> train) {
    Log::Info("<color=blue>selected: {}</color>", train->Owner().name);
    AudioController::PlaySound("knopka 1");
    _helpByTimeIfUserDontTakeRightStuff->NotifyUserDidRightAction();
    const auto door = FindChild(train, "DoorCenterPos");
    const Vec2 taviAt = Get2DPosition(_tavi);
    const Vec2 doorAt = Get2DPosition(door);
    Log::Info("{} {}  {}", taviAt.x, doorAt.x, Distance(taviAt, doorAt));
    // The distance takes in height as well. A door 1 behind in x and 1 higher is about 1.41 away,
    // so Tavi is just past it; 1.9 and 1 give about 2.15, and the cart stays with her.
    const bool isJustPast = taviAt.x > doorAt.x && Distance(taviAt, doorAt) < JustPastDoor;
    if (isJustPast) LeaveCartBehind();

    const auto walking = _tavi->Walking;
    walking->StopMovingButNotAnimation();
    Start(DissapearObjectOverSeconds(FindChild(train, "EnterButton"), 1, false, false));
    const float speed = walking->WalkSpeed();
    co_await WalkToTrainDoor(door, isJustPast ? DoorGap : -DoorGap);
    walking->SetWalkSpeed(speed);
    _isOnCheckOut = true;
    co_await NextFrame();

    // Must come before the load: it moves the cart and the boxes below the application root, out
    // of the scene that is being left.
    SetSettingsForNextScene(*train);
    LoadNextScene(KUZ::Scenes::FindParcelsType3Inside);
}

void FindParcelsType3OutsideScene::OnWalkToCheckOut() {
    _isAllParcelsCollected = true;
    // The arrows would ask for taps that no longer count.
    for (const auto& train : FindComponents<Train>()) FindChild(train, "EnterButton")->SetActive(false);
}

// The cart is a child of Tavi until here. Detached, it no longer moves with her, but _cart still
// refers to it, so Enter can pack it. The old camera follower goes first, because
// FollowTaviFromBehind makes a new one.
void FindParcelsType3OutsideScene::LeaveCartBehind() {
    engine::Destroy(_cameraSmoothFollowForTavvi);
    _tavi->CharacterAnimations->SetWalkingType(WalkingTypes::Walk);
    FindChildsNameMatch(_desire, AppendInt(CreateWordRegex("sticker"))).at(0)->SetLocalRotation({});
    _cart->Owner().SetParent(nullptr);
    Start(FollowTaviFromBehind());
}

Routine FindParcelsType3OutsideScene::FollowTaviFromBehind() {
    co_await MoveOverSeconds(_camera, _tavi, Vec3(-5, 2.72f), 2);
    _cameraSmoothFollowForTavvi = FollowToObject(_camera, _tavi);
}

Routine FindParcelsType3OutsideScene::WalkToTrainDoor(Ref<SceneObject> door, float intendFromDoor) {
    const auto walking = _tavi->Walking;
    const Callback<> faceTheMiddle{walking, &WalkingBehavior::SetOpinionDirectionAuto};
    // Off for this walk only, so that its end does not run SetOpinionDirectionAuto. Tavi is turned
    // to the door explicitly, and then the handler goes back for later walks.
    walking->FinishedWalk -= faceTheMiddle;
    walking->SetWalkSpeed(BriskSpeed);
    Start(DissapearObjectOverSeconds(desireCloud, 0.8f, true, true));
    DestroyTapResponders();
    _isShoping = false;
    co_await EndOfFrame();

    co_await walking->WalkToObjByAxisWithSpeed(door, Axis3D::X, intendFromDoor);
    walking->SetOpinionDirection(door->Position());
    walking->FinishedWalk += faceTheMiddle;
}

}  // namespace Torvane
