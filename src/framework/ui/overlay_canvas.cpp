/*
 * Keeps one overlay canvas alive across scenes and passes presses of its skip button to whoever
 * has subscribed. It also records the chosen age category, both in the stored preferences and in
 * the mode that analytics adds to screen names.
 */
#include "framework/ui/overlay_canvas.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "services/analytics/analytics_manager.h"
#include "services/core/next_frame_call.h"
#include "services/scenes/scene_loader.h"

namespace Quorvel {
namespace {
RunState<Ref<CanvasUIController>> liveCanvas;
}

void CanvasUIController::Describe(Schema& schema) {
    schema.Field("skipButton", &CanvasUIController::skipButton);
    schema.Method("OnSkipButtonClick", &CanvasUIController::OnSkipButtonClick);
}

void CanvasUIController::CreateAtStartUp() {
    Instantiate(LoadTemplate("Prefabs/OverlayCanvas"))->name = "OverlayCanvas";
}

Ref<CanvasUIController> CanvasUIController::instance() {
    return *liveCanvas;
}

void CanvasUIController::OnCreate() {
    // A later copy leaves before it subscribes or takes over `liveCanvas`, so the first keeps its
    // listeners.
    if (*liveCanvas) return Owner().Destroy();
    *liveCanvas = this;
    canvas = Get<Canvas>();
    Owner().KeepAcrossScenes();
    Stage::LevelLoaded += {this, &CanvasUIController::HideButtonOnMap};
}

void CanvasUIController::HideButtonOnMap() {
    // The button outlives the scene that showed it, so it has to be hidden on the map.
    if (KUZ::SceneLoader::GetCurrentScene() == KUZ::Scenes::GameMap) SetSkipButtonActive(false);
}

void CanvasUIController::OnSkipButtonClick() {
    // A press with no subscriber is logged as an error and goes no further.
    if (!OnSkipButtonClickEvent) return Log::Error("No methods subscribed on the OnSkipButtonClickEvent.");
    OnSkipButtonClickEvent();
}

void AgeCategoryManager::Describe(Schema& schema) {
    schema.Method("ChooseAgeCategory", &AgeCategoryManager::ChooseAgeCategory);
}

void AgeCategoryManager::OnCreate() {
    *KUZ::AnalyticsManager::game_mode = 0;
}

void AgeCategoryManager::ChooseAgeCategory(int category) {
    // Straight into the store, past the stored property and its listeners; saved at once all the same, so that a power
    // cut before Play keeps the choice.
    Prefs().SetInt("Difficulty", category);
    // Must follow the write above, or the save could miss the new value.
    KUZ::NextFrameCall::SavePrefs();
    *KUZ::AnalyticsManager::game_mode = category;
}

}  // namespace Quorvel
