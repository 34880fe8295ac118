#include "dayflow/flow/canvas_ui_return.h"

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
    // The switch goes to the loader itself, past the scenario controller, which stays as it is. While a listener's
    // switch is already under way, the loader refuses the forced one.
    if (hasListeners) {
        OnReturnButtonClickEvent();
    } else {
        KUZ::SceneLoader::SwitchToScene(targetScene, -1);
    }
    if (forseSceneLoad) KUZ::SceneLoader::SwitchToScene(targetScene, -1);
}
