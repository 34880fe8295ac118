/*
 * Turns the engine's callbacks into application events, dropping reports that change nothing.
 * `SetSceneFlow` has to be called before the root starts, because `OnStart` is where the stored
 * callback joins `OnLevelLoaded`.
 */
#include "framework/root/game_manager.h"

namespace Torvane {
namespace {
RunState<Callback<const std::string&>> sceneFlow;
}

void GameManager::InitGame() {
    DebuggingConfigurations::LoadDebugingConfigurations();
    Instance()->ApplicationInit();
}

void GameManager::SetSceneFlow(Callback<const std::string&> levelWasLoaded) {
    *sceneFlow = std::move(levelWasLoaded);
}

void GameManager::OnStart() {
    // The engine reports changes only, and a run begins in focus.
    OnApplicationFocus(true);
    OnLevelLoaded += *sceneFlow;
    Stage::LevelLoaded += {this, &GameManager::RaiseLevelLoaded};
    // Comes after the scene flow has been added, which would otherwise miss the first scene.
    RaiseLevelLoaded();
}

void GameManager::RaiseLevelLoaded() {
    OnLevelLoaded(Stage::Active()->Name());
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused == _hasGameFocus) return;
    (focused ? ApplicationGetFocus : ApplicationLostFocus)();
    // Changed after the event, so its listeners still read the old state from `HasGameFocus()`.
    _hasGameFocus = focused;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused == _isGamePaused) return;
    (paused ? ApplicationPause : ApplicationUnPause)();
    _isGamePaused = paused;
}

void GameManager::OnApplicationQuit() {
    ApplicationQuit();
}

}  // namespace Torvane
