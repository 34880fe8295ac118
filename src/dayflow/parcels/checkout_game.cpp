/*
 * Carries a parcel game from its last pick to the end of the task. `PushCart` sets Tavi walking,
 * and `CheckOut` then awaits the stages in turn: the walk to the desk, the scanning, the count and
 * perhaps a waybill. Two flags steer the walk, while `Result` takes the outcome from the count, or
 * from a tap on the repeat panel, to the choice of ending. The desk is known only once `OpenDesk`
 * has run, so scanning and counting must come after it.
 */
#include "dayflow/parcels/checkout_game.h"

#include <algorithm>

#include "dayflow/map/game_map_scene.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "extenders/extenders.h"
#include "framework/input/local_input.h"
#include "framework/state/game_settings.h"

namespace Torvane {
namespace {

using enum FindParcelResult;
using InputManagement::Local::SelectableBehaviour;

constexpr float HurrySpeed = 4.5f;
constexpr float SecondsBetweenScans = 2.3f;
constexpr float WaybillRise = 1;
/// How far a parcel steps back while it is on the desk.
constexpr int OnDeskOrderDrop = 50;
constexpr int BehindDeskOrder = -40;

void LogMovingOn() {
    Log::Info("<color=blue>Tansition to map level</color>");
}

}  // namespace

void CheckoutGame::PrepareSceneToScenario() {
    // The base class goes first, because it finds `_cart` and sets `_mustGetParcels`, both used
    // below.
    ParcelGame::PrepareSceneToScenario();
    _isShoping = true;
    _isOnCheckOut = false;
    _cart->KeepGhostBoxes(_mustGetParcels);
    Result = NotFinished;
}

void CheckoutGame::ReleaseScene() {
    ParcelGame::ReleaseScene();
    // The scene may be left in the middle of the walk, before the arrival at the desk has stopped
    // this sound.
    AudioController::StopSound("telejka");
    AudioController::StopSound("Ekskalator");
}

void CheckoutGame::PushCart() {
    _tavi->CharacterAnimations->SetWalkingType(WalkingTypes::WalkWithCart);
    _cart->Owner().SetParent(_tavi);
    _cameraSmoothFollowForTavvi = FollowToObject(_camera, _tavi);
    AudioController::PlaySound("telejka", StreamGroup::FX, 0.4f, true);
    const auto walking = _tavi->Walking;
    // Both flags must turn before she stops: clearing `_isShoping` alone keeps her walking until
    // the desk's trigger sets `_isOnCheckOut`.
    walking->Start(walking->WalkOnDirectionWhile({1, 0, 0}, [this] { return _isShoping || !_isOnCheckOut; }));
}

Routine CheckoutGame::CheckOut() {
    _isShoping = false;
    co_await WalkTillCheckOut();
    co_await PutAllStuffOnCashbox();
    co_await CountParcels();
    BeforeWaybill();
    if (Result == PlayerTookAllHisParcels || Result == PlayerTookLessThanMustAndDoesntWantToRepeat) {
        co_await FillInWaybill(WaybillRise);
    }
    co_await _giraff->SoundBehavior->Talk(Common::PostOfficerAllRight);
    GameMapScene::TransitHereAfterEndOfTask();
}

Routine CheckoutGame::WalkTillCheckOut() {
    Tween::To(_tavi->Walking, &WalkingBehavior::WalkSpeed, &WalkingBehavior::SetWalkSpeed, HurrySpeed, 2.5f)
        .SetEase(Ease::Linear);
    AudioController::PlaySound("Ekskalator", StreamGroup::FX, 1, true);
    if (_rules.fadesCloud) {
        Start(DissapearObjectOverSeconds(desireCloud, 0.5f, true, true));
    } else {
        engine::Destroy(desireCloud);
    }
    OnWalkToCheckOut();
    DestroyTapResponders();
    if (_rules.dismissesJudgeForYoungest && GameSettings::IsYoungest()) {
        // The member is emptied before the judge is disposed of, because the last parcel may still
        // be shaking: `TellJudge` then finds null and returns.
        const auto judge = std::exchange(_helpByTimeIfUserDontTakeRightStuff, nullptr);
        judge->Stop();
        judge->Dispose();
    }

    // This clears the arrival flag, so it has to come before the wait for it.
    OpenDesk();
    co_await Until([this] { return _isOnCheckOut; });

    AudioController::StopSound("telejka");
    // The follower goes first, or it would pull the camera back towards Tavi during the move to
    // the desk.
    engine::Destroy(_cameraSmoothFollowForTavvi);
    Start(MoveOverSeconds(_camera, FindChild(_desk, "CeckoutCameraPos"), 2.5f));
    if (_rules.cameraSize) Tween::To(_camera, &Camera::size, *_rules.cameraSize, 2);
}

void CheckoutGame::OpenDesk() {
    _isOnCheckOut = false;
    _desk = FindChild(_cart, "ChechOut");
    // Let go before it wakes, the desk stands still while Tavi pushes the cart up to it. As the
    // cart's child it would move ahead at the same distance, and she would never arrive.
    _desk->SetParent(nullptr);
    _desk->SetActive(true);
    _desk->GetInChildren<CheckoutCollider>()->VoyagerOnCheckOut += {this, [this] { _isOnCheckOut = true; }};
    // The post officer wakes with her desk, so she is not among the heroes that the scene began with.
    _giraff = _desk->GetInChildren<Hero>();
}

Routine CheckoutGame::PutAllStuffOnCashbox() {
    _giraff->CharacterAnimations->SetIdleType(IdleTypes::Idle_Jiraffe_1);
    _tavi->CharacterAnimations->SetIdleType(IdleTypes::Idle_4);
    co_await _tavi->SoundBehavior->Talk("zq-17");

    auto parcels = _cart->Owner().GetAllInChildren<Parcel>();
    // Sorts by the negated top, so the highest parcel leaves the cart first, and of equal tops the
    // leftmost. A parcel at height 1 that is 2 tall has its top at 3 and goes before one at height
    // 2 that is 0.5 tall, with 2.5.
    std::ranges::stable_sort(parcels, {}, [](Ref<SceneObject> parcel) {
        const float top = parcel->Position().y + GetBounds(parcel).Size().y;
        return std::pair(-top, parcel->Position().x);
    });
    for (const auto& parcel : parcels) {
        // Started, not awaited, so parcels can overlap on the desk. With two cashbox points the
        // moves alone take 0.6 + 0.6 + 1.2 = 2.4 seconds, and the next parcel sets off after 2.3.
        Start(Put1StuffOnCashbox(parcel));
        co_await Seconds(SecondsBetweenScans);
    }
    if (_rules.pauseAfterScans > 0) co_await Seconds(_rules.pauseAfterScans);
}

Routine CheckoutGame::Put1StuffOnCashbox(Ref<Parcel> parcel) {
    SoundEffectsPlayer::Play("CheckoutCasa");
    // As a trigger it passes through the other parcels instead of pushing them. `Accept` makes it
    // solid again; a rejected parcel stays a trigger.
    parcel->Get<Collider>()->isTrigger = true;
    const int order = parcel->SpriteOrder();
    // An order of 60 becomes 10 on the desk, and the saved 60 returns once the parcel has reached
    // the end point.
    parcel->SetSpriteOrder(order - OnDeskOrderDrop);
    for (const auto& point : FindChildsNameContains(_desk, "OnCashboxPoint")) {
        co_await SetToTransformOverSecondsWithNoRotation(parcel, point, 0.6f);
    }
    co_await ShakePos(parcel, {{{0, -0.1f, 0}, 0.3f}, {{0, 0.1f, 0}, 0.3f}});

    _giraff->AnimationMachine->Play("Checking");
    _giraff->AnimationMachine->speed = 0.8f;
    co_await TransformExtender::MoveOverSeconds(parcel, FindChild(_desk, "EndCashboxPoint"), 1.2f);
    parcel->SetSpriteOrder(order);
    SoundEffectsPlayer::Play("CheckoutBeep");

    const bool isRight = IsPruductInList(parcel);
    FindChild(_desk, "Lamps")->Get<ClipPlayer>()->Play(isRight ? "right" : "wrong");
    co_await (isRight ? Accept(parcel) : Reject(parcel));
}

Routine CheckoutGame::Accept(Ref<Parcel> parcel) {
    SoundEffectsPlayer::Play("Zvyk zaleta");
    AudioController::PlaySound("Pravilnaa posilka");
    _giraff->SoundBehavior->Talk(GetRandomItem(Common::PostOfficerWellDone));
    for (const auto& point : FindChildsNameContains(_desk, "InBagPoint")) {
        co_await SetToTransformOverSecondsWithNoRotation(parcel, point, 0.3f);
    }
    // It must be solid before it drops, or it would fall through the pile.
    parcel->Get<Collider>()->isTrigger = false;
    // This is the desk's own cart, not the one that Tavi pushed, so what it holds is exactly what
    // `CountParcels` counts as right.
    co_await RightParcelsCart()->PutStuffInCart(parcel, 3.1f, 1, 1);
}

Routine CheckoutGame::Reject(Ref<Parcel> parcel) {
    _giraff->SoundBehavior->Talk(GetRandomItem(Common::PostOfficerWrong));
    co_await SetToTransformOverSecondsWithNoRotation(parcel, FindChild(_desk, "WrongStuff1"), 0.3f);
    co_await TransformExtender::MoveOverSeconds(parcel, FindChild(_desk, "WrongStuff2"), 0.3f);
    // Changed only for the last stretch, so that the parcel slips behind the desk: the box takes
    // -40, its sticker -39 and the digit -38.
    parcel->SetSpriteOrder(BehindDeskOrder);
    co_await TransformExtender::MoveOverSeconds(parcel, FindChild(_desk, "WrongStuff3"), 0.3f);
}

Routine CheckoutGame::CountParcels() {
    // Nothing awaits the scans themselves. The last parcel has 2.3 + 1.5 = 3.8 seconds from its
    // start, plus any `pauseAfterScans`, to be handed to the right cart.
    co_await Seconds(1.5f);
    Result = NotFinished;
    const int right = RightParcelsCart()->CountParcelsInContent();
    // Lower than the 6 or 8 picks that the scene is prepared for, so a few wrong ones are
    // forgiven: the youngest pass with 2 right parcels, but others with 3 are shown the panel.
    const int needed = GameSettings::IsYoungest() ? 2 : 4;
    if (_rules.logsCount) {
        Log::Info("<color=blue>Taken: {}</color>", right);
        Log::Info("<color=blue>Must: {}</color>", needed);
    }
    if (right >= needed) {
        Result = PlayerTookAllHisParcels;
        if (_rules.logsCount) LogMovingOn();
        co_return;
    }
    co_await _giraff->SoundBehavior->Talk(Common::PostOfficerReturnToStore);
    co_await ShowRepeatPanel();
}

Routine CheckoutGame::ShowRepeatPanel() {
    const auto panel = FindChild(_tavi, "RepeatPanel");
    // The panel hangs on Tavi, so it is brought to where the camera stands now.
    panel->SetPositionXY(Get2DPosition(_camera));
    panel->SetActive(true);
    for (const auto& [name, choice] : {std::pair("RepeatButton", PlayerTookLessThanMustAndWantsToRepeat),
                                       std::pair("ContinueButton", PlayerTookLessThanMustAndDoesntWantToRepeat)}) {
        const auto button = FindChild(panel, name);
        Start(PulseEternally(button));
        button->Add<SelectableBehaviour>()->Selected += {this, [this, choice] { Choose(choice); }};
    }
    // There is no time limit: the wait lasts until `Choose` takes the first tap and sets `Result`.
    co_await Until([this] { return Result != NotFinished; });
    panel->SetActive(false);
}

void CheckoutGame::Choose(FindParcelResult choice) {
    // The panel stays in sight while the scene fades for a repeat.
    if (Result != NotFinished) return;
    Result = choice;
    AudioController::PlaySound("knopka 1");
    if (choice == PlayerTookLessThanMustAndWantsToRepeat) {
        LoadNextScene(NameOfScene);
    } else {
        LogMovingOn();
    }
}

// Looked up through `_desk` at each call, so it works only after `OpenDesk`.
Ref<Cart> CheckoutGame::RightParcelsCart() const {
    return FindChild(_desk, "CartRightStuff")->GetInChildren<Cart>();
}

}  // namespace Torvane
