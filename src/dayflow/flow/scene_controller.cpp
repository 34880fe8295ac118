/*
 * Gathers the heroes of the loaded scene by type and hands scene changes on to ScenesFSM. The map
 * is cleared first, because the controller outlives the scene and would otherwise keep heroes of
 * an earlier one.
 */
#include "dayflow/flow/scene_controller.h"

#include "dayflow/flow/scenes_fsm.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"

using KUZ::Scenes;

void SceneController::PrepareSceneToScenario() {
    HeroesOnScene.clear();
    for (const Ref<Hero>& hero : FindComponents<Hero>()) {
        if (hero->HeroType == HeroType::Other) continue;
        // `emplace` leaves an existing entry alone, so of two heroes with one type the first found
        // stays, and both are logged.
        const auto [entry, isNew] = HeroesOnScene.emplace(hero->HeroType, hero);
        if (isNew) continue;
        Log::Write({.message = fmt::format("<color=blue>This hero already in the scene: {}</color>", hero->ToString()),
                    .context = hero->Owner().name});
        Log::Write({.message = fmt::format("<color=blue>In Dictionary: {}</color>", entry->second->ToString()),
                    .context = entry->second->Owner().name});
    }
}

void SceneController::LoadNextScene(Scenes next) {
    if (next != Scenes::EmptySceneMode) return ScenesFSM::LoadScene(next);
    const auto notice = CreateChild(Camera::Main(), LoadTemplate("Prefabs/EndSceneMessage"));
    notice->SetPosition({notice->Position().XY(), 1});
}
