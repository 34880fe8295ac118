/*
 * Turns a tap, an Escape press or a call of `Action` into a scene switch. Both components keep a
 * scene name and an enum value, and `SwitchTo` settles which one counts before it calls
 * `SceneLoaderBase`.
 */
#include "services/scenes/scene_buttons.h"

#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_loader_base.h"
#include "services/ui/key_listener.h"

namespace KUZ::SceneManagement {
namespace {

void SwitchTo(const std::string& name, Scenes unlessNamed) {
    // Only an empty name falls back to the enum; a name that is given is passed on unchecked.
    SceneLoaderBase::SwitchToScene(name.empty() ? EnumName(unlessNamed) : name);
}

}  // namespace

void GoToSceneButton::Describe(Schema& schema) {
    schema.Field("safeTarget", &GoToSceneButton::safeTarget);
    schema.Field("resetGameMode", &GoToSceneButton::resetGameMode);
    schema.Field("target", &GoToSceneButton::target);
}

void GoToSceneButton::Click(const PointerEvent& /*event*/) {
    // Reset before the switch is requested, so the transition already starts with mode 0.
    if (resetGameMode) *AnalyticsManager::game_mode = 0;
    SwitchTo(safeTarget, target);
}

void SwitchBackToScene::Describe(Schema& schema) {
    schema.Field("sceneName", &SwitchBackToScene::sceneName);
    schema.Field("target_scene", &SwitchBackToScene::target_scene);
    schema.Method("Action", &SwitchBackToScene::Action);
}

void SwitchBackToScene::Action() {
    SwitchTo(sceneName, target_scene);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey});
}

void SwitchBackToScene::OnDisable() {
    KeyListener::OnKeyPressed -= {this, &SwitchBackToScene::ProcessKey};
}

void SwitchBackToScene::ProcessKey(Key key) {
    if (key == Key::Escape) Action();
}

}  // namespace KUZ::SceneManagement
