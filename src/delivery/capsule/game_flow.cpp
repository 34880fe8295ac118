/*
 * Drives the capsule task from the winding of the dial to the return to the map, mostly through
 * events. PlayGroundManager keeps one part active at a time: a full wind-up fades, swaps the
 * parts, fades back and starts the capsule, and a finished landing shows the closing panel.
 * QuadcopterDelivery3Controller_2 picks a receiver, lets it jump while the descent runs, then
 * starts the parcel's flight, whose end leads to the last spoken line and the map. Tutorial speaks
 * until the dial first turns.
 */
#include "delivery/capsule/game_flow.h"

#include "ads_devtools/ads/ads_manager.h"
#include "dayflow/map/game_map_scene.h"
#include "delivery/capsule/capsule.h"
#include "delivery/capsule/controls.h"
#include "delivery/capsule/hand_over.h"
#include "delivery/capsule/movers.h"
#include "delivery/capsule/panels.h"
#include "delivery/capsule/wind.h"
#include "delivery/helpers/minigames_manager.h"
#include "engine/application.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"
#include "services/tutorial/finger_tutorial.h"

namespace Minigame1_3 {
namespace {

using Panels = PanelsManager::Panels;

constexpr int InterfaceLayer = 5;
constexpr int HintTaps = 5;

// Both sleep in the second part's root until the dial is wound up.
void EaseForTheYoungest() {
    FindComponent<WindManager>(true)->SetParams(0.15f, 0.35f, 3, {0.5f, 10});
    // The header's default is 2. With 3.5 a capsule 3 units to the side of the target keeps
    // sinking, where 2 would pause it.
    FindComponent<DecreseController>(true)->range = 3.5f;
}

}  // namespace

void PlayGroundManager::Describe(Schema& schema) {
    schema.Field("nmbrOfNeedRotations", &PlayGroundManager::nmbrOfNeedRotations);
    schema.Field("decreaseSpeed", &PlayGroundManager::decreaseSpeed);
    schema.Field("decreaseTime", &PlayGroundManager::decreaseTime);
    schema.Field("firstScene", &PlayGroundManager::firstScene);
    schema.Field("secondScene", &PlayGroundManager::secondScene);
}

void PlayGroundManager::Subscribe() {
    EventsManager::OnWrapComplete += {this, &PlayGroundManager::ProgressComplete};
    EventsManager::OnCapsuleLandingComplete += {this, &PlayGroundManager::GameComplete};
}

void PlayGroundManager::Unsubscribe() {
    EventsManager::OnWrapComplete -= {this, &PlayGroundManager::ProgressComplete};
    EventsManager::OnCapsuleLandingComplete -= {this, &PlayGroundManager::GameComplete};
}

void PlayGroundManager::OnStart() {
    panelsManager = *PanelsManager::Instance;
    CheckFirstPanel();
}

// With both roots active, or neither, the first part is chosen. When the second alone is active
// there is no fade to wait for, so the capsule is started here directly.
void PlayGroundManager::CheckFirstPanel() {
    const bool beginsWithDescent = secondScene->IsActiveSelf() && !firstScene->IsActiveSelf();
    ShowPart(beginsWithDescent);
    if (beginsWithDescent) SecondSceneActive();
}

void PlayGroundManager::ShowPart(bool second) {
    firstScene->SetActive(!second);
    secondScene->SetActive(second);
    panelsManager->PanelActive(Panels::Minigame1_Panel, !second);
    panelsManager->PanelActive(Panels::Minigame2_Panel, second);
}

void PlayGroundManager::ProgressComplete() {
    panelsManager->Fade(1, true, {this, &PlayGroundManager::NextScene});
}

// Runs as the callback of the first fade, so that the parts change places behind it. The capsule
// waits for the second fade's callback.
void PlayGroundManager::NextScene() {
    ShowPart(true);
    panelsManager->Fade(0, false, {this, &PlayGroundManager::SecondSceneActive});
}

void PlayGroundManager::SecondSceneActive() {
    (*Capsule::Instance)->StartGame();
}

void PlayGroundManager::GameComplete() {
    panelsManager->ShowPanel(Panels::CompleteGamePanel, false);
    MinigamesManager::CompleteMinigame(MinigamesManager::Minigames::Minigame1);
}

void QuadcopterDelivery3Controller_2::Describe(Schema& schema) {
    schema.Field("list_quadroDelivery3_Parcels", &QuadcopterDelivery3Controller_2::list_quadroDelivery3_Parcels);
}

void QuadcopterDelivery3Controller_2::Subscribe() {
    EventsManager::OnDecreaseCapsuleComplete += {this, &QuadcopterDelivery3Controller_2::HandOver};
    QuadroDelivery3_Parcel::OnParcellMoveCompleted += {this, &QuadcopterDelivery3Controller_2::Finish};
    EventsManager::OnDecreaseCapsuleContinue += {this, &QuadcopterDelivery3Controller_2::AllowJumping};
    EventsManager::OnDecreaseCapsulePause += {this, &QuadcopterDelivery3Controller_2::ForbidJumping};
}

void QuadcopterDelivery3Controller_2::Unsubscribe() {
    EventsManager::OnDecreaseCapsuleComplete -= {this, &QuadcopterDelivery3Controller_2::HandOver};
    QuadroDelivery3_Parcel::OnParcellMoveCompleted -= {this, &QuadcopterDelivery3Controller_2::Finish};
    EventsManager::OnDecreaseCapsuleContinue -= {this, &QuadcopterDelivery3Controller_2::AllowJumping};
    EventsManager::OnDecreaseCapsulePause -= {this, &QuadcopterDelivery3Controller_2::ForbidJumping};
}

// The receiver must be chosen before IePlayerLookAt starts, as that routine reads currentPlayer.
// Jumping is allowed by hand because DecreseController raises no event when it has no target.
void QuadcopterDelivery3Controller_2::OnStart() {
    KUZ::AdsManager::HideSmallBanner();
    ChooseReceiver();
    if (GameSettings::IsYoungest()) EaseForTheYoungest();
    Start(IePlayerLookAt());
    AllowJumping();
}

void QuadcopterDelivery3Controller_2::ChooseReceiver() {
    for (const auto& receiver : list_quadroDelivery3_Parcels) receiver->Owner().SetActive(false);
    currentPlayer = Random::Pick(list_quadroDelivery3_Parcels);
    currentPlayer->Owner().SetActive(true);
}

void QuadcopterDelivery3Controller_2::Update() {
    if (!isDecreasingGame || !isJumpingAllowed) return;
    if (nextJump < 0) {
        nextJump = Random::Range(0.3f, 2.0f);
        currentPlayer->SetJump();
    } else {
        nextJump -= Time::Delta();
    }
}

// Nothing sets isDecreasingGame back, so Update makes no more jumps among the joy triggers. The
// old routine is stopped before its handle is overwritten, or a second call would leave two
// endless loops running.
void QuadcopterDelivery3Controller_2::HandOver() {
    isDecreasingGame = false;
    ieJumper.Stop();
    ieJumper = Start(IeJoy());
    (*QuadroDelivery3_Parcel::instance)->GetParcell(currentPlayer);
}

Routine QuadcopterDelivery3Controller_2::IePlayerLookAt() {
    for (;;) {
        // There is no capsule before the second part.
        if (const auto capsule = *Capsule::Instance) {
            SceneObject& receiver = currentPlayer->Owner();
            // A capsule at x 1 and a receiver at x 3 give 180 degrees, and a capsule at x 4 gives
            // 0. Equal positions also give 0.
            receiver.SetLocalEulerAngles({0, capsule->GetPosition().x < receiver.Position().x ? 180.0f : 0, 0});
        }
        co_await NextFrame();
    }
}

Routine QuadcopterDelivery3Controller_2::IeJoy() {
    for (;;) {
        currentPlayer->SetJoy();
        co_await Seconds(Random::Range(0.1f, 2.0f));
    }
}

Routine QuadcopterDelivery3Controller_2::IeFinish() {
    // Waits out the length of the spoken line, so that the change of scene does not come in the
    // middle of it.
    co_await Seconds(AudioController::Play("po-11").Start().Length());
    KUZ::AdsManager::ShowSmallBanner(KUZ::BannerPosition::Undefined);
    Prefs().SetInt("SkipQuadcopterDeliveryIntro", 1);
    GameMapScene::TransitHereAfterEndOfTask();
}

void Tutorial::Describe(Schema& schema) {
    schema.Method("FingerTutorialInitialize", &Tutorial::FingerTutorialInitialize);
}

void Tutorial::Subscribe() {
    EventsManager::OnWrap += {this, &Tutorial::TutorialComplete};
}

void Tutorial::Unsubscribe() {
    EventsManager::OnWrap -= {this, &Tutorial::TutorialComplete};
}

void Tutorial::OnStart() {
    FingerTutorialInitialize();
    FingerTutorialStart();
}

void Tutorial::FingerTutorialInitialize() {
    for (const auto& button : FindComponents<ControlButton>()) {
        // Each button found gets its own finger. Earlier hints are not remembered, so a repeated
        // call adds another for a button that is still there.
        const auto hint = KUZ_Tutorials::FingerTutorial::Create(Tap(button->centerPoint, false).SetLoops(HintTaps));
        hint->finger->Owner().layer = InterfaceLayer;
        hint->Play();
    }
}

void Tutorial::FingerTutorialStart() {
    AudioController::PlaySound("uv-zq-99", StreamGroup::VOICE);
}

// Unsubscribing makes this answer the first turn only, so later turns do not release the voice
// group again.
void Tutorial::TutorialComplete(float /*rotate*/) {
    CustomUnsubscribe();
    AudioController::Release(StreamGroup::VOICE);
}

}  // namespace Minigame1_3
