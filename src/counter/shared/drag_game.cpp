/*
 * Runs the pick-up-and-drop loop shared by the drag games. `BeginFrame` settles whether the game
 * is on, then press, hold and release act on the item kept in `hit`. The virtual
 * `CheckIsDropCorrect` judges a drop on a target: `Accept` counts it and raises the event, while a
 * refused item glides home in `MoveBack`. `StartGame` does not set `partsLeft`, so
 * `OverrideLevelParams` has to come first, or a count of 0 ends the game in its first frame.
 */
#include "counter/shared/drag_game.h"

#include "counter/shared/player_controller.h"
#include "counter/shared/pointer.h"
#include "framework/scene/static_params.h"

namespace {

/// The share of the remaining way that an item covers in a second.
constexpr float FollowRate = 5;
constexpr float HomeDistance = 0.05f;
constexpr float PlacedDistance = 0.005f;

// With its collider off, the item cannot be pressed again until `MoveBack` has brought it home.
void Lift(DragGame_Child& item) {
    item.Get<BoxCollider>()->SetEnabled(false);
    item.SetTemp__OrderInLayer();
    item.SetTemp__SortingLayer();
}

void Lower(DragGame_Child& item) {
    item.ReturnDefault__OrderInLayer();
    item.ReturnDefault__SortingLayer();
}

Ref<DragGame_Parent> TargetUnderPointer() {
    for (const auto& collider : Physics::AllAt(PointerPoint())) {
        if (const auto target = collider->Get<DragGame_Parent>()) return target;
    }
    return {};
}

}  // namespace

void DragGame::InitLayers() {
    StaticParams::SetLayer("Bluvo_mama", SortingLayer::up2);
    StaticParams::SetLayer("Bluvo_papa", SortingLayer::up1);
    StaticParams::SetLayer("Tavi", SortingLayer::up4);
    StaticParams::SetLayer("Brommel", SortingLayer::up5);
    StaticParams::SetOrderInLayer("Brommel", 20);
}

void DragGame::StartGame() {
    game = true;
    RunHelper();
}

void DragGame::OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild,
                                   Ref<PlayerController> _taviControler) {
    // The qualified name calls this class's version even where a derived game overrides it.
    DragGame::OverrideLevelParams(_partsLeft, _isGetByName, std::move(_nameChild));
    taviController_base = _taviControler;
}

void DragGame::OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild) {
    partsLeft = _partsLeft;
    isGetByName = _isGetByName;
    nameChild = std::move(_nameChild);
}

bool DragGame::BeginFrame() {
    if (!game) return false;
    HelperUpdate();
    if (partsLeft == 0) {
        game = false;
        OnGameFinished();
        return false;
    }
    // A negative count leaves the game on but handles no input.
    return partsLeft > 0;
}

void DragGame::UpdateHard() {
    const bool wasRunning = game;
    if (!BeginFrame()) {
        if (wasRunning && !game) Log::Info("OnGameFinished");
        return;
    }
    if (Input::PointerPressed()) Press();
    if (Input::PointerHeld()) Hold();
    if (Input::PointerReleased()) Release();
}

void DragGame::Press() {
    hit = nullptr;
    for (const auto& collider : PressedColliders()) {
        if (!collider->Get<DragGame_Child>()) continue;
        Log::Info("child found!");
        // The loop does not stop at a match, so the last draggable collider under the pointer
        // wins.
        hit = collider;
    }
    const auto item = HitItem();
    if (!item || !PassesNameFilter(*hit)) return;
    Log::Info("HIT exists!");
    if (item->busyBack || item->isInMoveNow || !item->allowedToDrag) return;

    Log::Info("HIT processing");
    pressed = true;
    Lift(*item);
    item->SetState(DragGame_Child_State::drag);
    OnItemTaken(item);
}

void DragGame::Hold() {
    const auto item = HitItem();
    if (!item || item->isInMoveNow || !item->allowedToDrag) return;
    // A press that was turned down, by the name filter for instance, still leaves its item in
    // `hit`; this state keeps it from following the pointer.
    if (item->currentState == DragGame_Child_State::defaultState) return;
    // At 60 frames a second this covers 1/12 of the gap each frame, so the item trails the
    // pointer.
    hit->SetPosition(Lerp(hit->Position().XY(), PointerPoint(), FollowRate * Time::Delta()));
}

void DragGame::Release() {
    pressed = false;
    const auto item = HitItem();
    // The pointer picks the target, not the item, which may still be lagging behind.
    const auto target = TargetUnderPointer();
    if (target) Log::Info("hit2 exists");
    if (!item) return;

    const bool refused = target && !CheckIsDropCorrect(target, hit);
    if (refused) {
        OnDropWrongNoPar();
    } else if (target) {
        Accept(item, target);
    }
    // A drop on nothing is not refused, but `placed` is unset, so that item goes back too. The
    // item is tested again because the check and the listeners have run in between.
    if (item && (refused || !item->placed)) {
        item->SetState(DragGame_Child_State::dropWrong);
        Start(MoveBack(item));
    }
    hit = nullptr;
}

void DragGame::Accept(Ref<DragGame_Child> item, Ref<DragGame_Parent> target) {
    --partsLeft;
    item->placed = true;
    // State and count are settled before the event, so its listeners see the drop as done.
    item->SetState(DragGame_Child_State::dropCorrect);
    OnDropCorrect(item, target);
    RunHelper();
}

void DragGame::UpdateEasy() {
    if (!BeginFrame() || !Input::PointerPressed()) return;
    const auto colliders = PressedColliders();
    // Unlike `Press`, this looks at the first collider alone; if that is not an item, the tap does
    // nothing.
    hit = colliders.empty() ? nullptr : Ref<SceneObject>(colliders.front());
    const auto item = HitItem();
    if (!item || !PassesNameFilter(*hit) || item->busyBack) return;

    for (const auto& target : FindComponents<DragGame_Parent>()) {
        // An override with side effects runs once for every target tried, up to the one that
        // accepts.
        if (!CheckIsDropCorrect(target, hit)) continue;
        Lift(*item);
        return Accept(item, target);
    }
    OnDropWrongNoPar();
}

bool DragGame::CheckIsDropCorrect(Ref<DragGame_Parent> target, Ref<SceneObject> item) {
    return target && item && target->type == item->Get<DragGame_Child>()->type;
}

Routine DragGame::GlideTo(Ref<SceneObject> from, Ref<SceneObject> to, float rate, float nearEnough, Callback<> onStep) {
    // Each step covers a share of what remains, so the target is approached and not hit exactly;
    // hence the distance limit. At rate 5 and 60 frames a second, a gap of 1 falls to 0.005 in
    // about a second. Both ends are tested after the wait, during which either may have gone.
    do {
        onStep();
        from->SetPosition(Lerp(from->Position().XY(), to->Position().XY(), rate * Time::Delta()));
        co_await EndOfFrame();
    } while (from && to && Distance(from->Position().XY(), to->Position().XY()) > nearEnough);
}

Routine DragGame::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
    Log::Info("222");
    co_await GlideTo(from, to, FollowRate, PlacedDistance);
    if (from) Lower(*from->Get<DragGame_Child>());
}

Routine DragGame::MoveBack(Ref<SceneObject> objectToMove) {
    Log::Info("MoveBack");
    const auto item = objectToMove->Get<DragGame_Child>();
    item->placed = false;
    // Blocks `Press` and `UpdateEasy` from taking the item while it is on its way.
    item->busyBack = true;
    do {
        const Vec2 here = objectToMove->LocalPosition().XY();
        objectToMove->SetLocalPosition(Lerp(here, item->defaultPosition, FollowRate * Time::Delta()));
        co_await EndOfFrame();
        if (!item) co_return;
    } while (Distance(objectToMove->LocalPosition().XY(), item->defaultPosition) > HomeDistance);
    item->busyBack = false;
    Lower(*item);
    item->Get<BoxCollider>()->SetEnabled(true);
}

void DragGame::RunHelper() {
    // Stopping the old routine keeps a single one running and starts the delay afresh after an
    // accepted drop.
    ieHelper.Stop();
    ieHelper = Start(Helper());
}

Routine DragGame::Helper() {
    while (game) {
        // The delay is read anew in each round, so a change made by `OverrideHelperDelay` counts
        // from the next wait.
        co_await Seconds(helperDelay);
        OnHelperFirst();
    }
}
