#include "dayflow/flow/canvas_ui_return.h"

#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/ui/controls.h"
#include "services/scenes/scene_loader.h"

namespace {
RunState<Ref<CanvasUIReturn>> newest;
}

void CanvasUIReturn::Describe(Schema& schema) {
    schema.Field("targetScene", &CanvasUIReturn::targetScene);
    schema.Field("forseSceneLoad", &CanvasUIReturn::forseSceneLoad);
}

Ref<CanvasUIReturn> CanvasUIReturn::instance() {
    return *newest;
}

void CanvasUIReturn::OnCreate() {
    *newest = this;
    Get<Button>()->onClick += {this, &CanvasUIReturn::OnClick};
}

void CanvasUIReturn::OnClick() {
    if (KUZ::SceneLoader::IsLoadingLevel() || GameMapScene::HasTaskEnded()) return;
    const bool hasListeners = bool(OnReturnButtonClickEvent);
    GameMapScene::TransitHereAfterEndOfTask(false);
    OnReturnButtonClickEvent();
    if (!hasListeners || forseSceneLoad) ScenesFSM::LoadScene(targetScene);
}
