/*
 * Plays the office talk: animation flags on the figure are switched around two spoken lines, with
 * fixed pauses between. The end is published in `isCutSceneEnded`, which the call scene polls to
 * close this one, unless `canMoveNextScene` is set and the talk itself moves on to the map. The
 * skip button leads to that same move at any moment. The overlay may be missing, and then the talk
 * runs without a button.
 */
#include "counter/call/office_cut_scene.h"

#include "dayflow/map/game_map_scene.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "extenders/rand.h"
#include "framework/characters/voice.h"
#include "framework/ui/overlay_canvas.h"
#include "services/audio/audio_controller.h"

using namespace Torvane;
using Quorvel::CanvasUIController;

void CutSceneOfficeController::Describe(Schema& schema) {
    schema.Field("tavvi", &CutSceneOfficeController::tavvi);
}

void CutSceneOfficeController::OnStart() {
    isCutSceneEnded = false;
    // Opened by itself, the scene has no host to take over from it.
    canMoveNextScene = Owner().GetScene() == Stage::Active();
    AudioController::PlayMusic("Loop 22 song", 0.5f);
    Start(Process());
}

Routine CutSceneOfficeController::Process() {
    if (const auto overlay = CanvasUIController::instance()) {
        // The overlay is not part of this component, so this handler has to be taken off again;
        // WithdrawSkip does so.
        overlay->OnSkipButtonClickEvent += {this, &CutSceneOfficeController::NextScene};
        overlay->SetSkipButtonActive(true);
    }
    co_await Seconds(1);
    tavvi->SetBool("isCallAnswer", true);
    co_await Seconds(2);
    tavvi->SetBool("isTalking", true);
    co_await Narrator::Talk("zq-47");
    tavvi->SetBool("isTalking", false);
    co_await Seconds(2);
    tavvi->SetBool("isTalking", true);
    co_await Narrator::Talk(Rand::GetRandomItem(Phrase{"zq-48", "zq-49"}));
    tavvi->SetBool("isCallAnswer", false);
    co_await Seconds(2);

    isCutSceneEnded = true;
    Log::Info("CutScene ended {0}", engine::TrueOrFalse(isCutSceneEnded));
    // Read only now, so the host may set it at any time during the talk, as long as OnStart, which
    // writes it too, has already run.
    if (canMoveNextScene) NextScene();
}

void CutSceneOfficeController::NextScene() {
    WithdrawSkip();
    GameMapScene::TransitHereAfterEndOfTask();
}

// Can run twice, from NextScene and then from OnDestroy. The second covers a scene that is closed
// by its host without NextScene.
void CutSceneOfficeController::WithdrawSkip() {
    if (const auto overlay = CanvasUIController::instance()) {
        overlay->OnSkipButtonClickEvent -= {this, &CutSceneOfficeController::NextScene};
        overlay->SetSkipButtonActive(false);
    }
}
