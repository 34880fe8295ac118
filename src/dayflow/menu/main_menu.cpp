/*
 * Greets the child on the main menu and serves two kinds of object there. The scenario plays a
 * wave and music and sends the camera towards the hero, the play button leaves for the map, and
 * the age marks follow the stored difficulty.
 */
#include "dayflow/menu/main_menu.h"

#include "dayflow/flow/scenes_fsm.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "extenders/extenders.h"
#include "framework/characters/hero.h"
#include "framework/state/game_settings.h"

Routine MainMenuScene::RunScenario() {
    _tavi = Find("Tavvi")->Get<Hero>();
    _tavi->AnimationMachine->Play("Waving_Loop");
    AudioController::PlayMusic("Loop 4 song", 0.5f);
    co_await Seconds(1);
    // Started and not awaited, so the scenario ends without waiting for the camera to arrive.
    Start(MoveAndScaleOverSeconds(Camera::Main(), _tavi->Owner().Position() + Vec3(0, 1.5f, 0), 2.82f, 3));
}

void PlayButton::OnCreate() {
    Get<Button>()->onClick += [] { ScenesFSM::LoadScene(KUZ::Scenes::GameMap); };
}

void ChosenAgeMarks::Describe(Schema& schema) {
    schema.Field("age", &ChosenAgeMarks::age);
    schema.Field("marks", &ChosenAgeMarks::marks);
}

void ChosenAgeMarks::Update() {
    const bool isChosen = AgeCategoryOf(GameSettings::Difficulty()) == age;
    for (const auto& mark : marks) mark->SetActive(isChosen);
}
