/*
 * Shows one randomly picked dot picture at a time and waits for its finishing event. On that event
 * it either replaces the picture with a fresh one or, once its counter has reached the profile's
 * limit, records the win and opens the final menu.
 */
#include "space/levels/dot_scene.h"

#include "engine/audio/audio_source.h"
#include "services/audio/audio_controller.h"
#include "space/levels/dot_picture.h"

void EncircleSceneController::Describe(Schema& schema) {
    LevelGame::Describe(schema);
    schema.Field("pointCompleteSource", &EncircleSceneController::pointCompleteSource);
    schema.Field("encirclesPrfabs", &EncircleSceneController::encirclesPrfabs);
}

void EncircleSceneController::OnEnable() {
    EnCircleController::FinishEncircle += {this, &EncircleSceneController::OnEncircleComplete};
}

void EncircleSceneController::OnDisable() {
    EnCircleController::FinishEncircle -= {this, &EncircleSceneController::OnEncircleComplete};
}

void EncircleSceneController::OnStart() {
    zodiak = Instantiate(Random::Pick(encirclesPrfabs));
    LoadProfile(LevelRecord::GameTypes::Encircle);
    // The profile has to be loaded before its count is read.
    maxEncircles = profile.encircleCount;
    Log::Info("max count is{}", maxEncircles);
    AudioController::PlayMusic("EncircleMusic", 0.5f);
}

void EncircleSceneController::CheckForCompleteLevel() {
    if (encircleCount >= maxEncircles) {
        Win();
        return;
    }
    ++encircleCount;
    zodiak->Destroy();
    AudioController::PlaySound("PopUpMenuShowHide");
    // The pick does not exclude the picture just finished, so the same one can come again.
    zodiak = Instantiate(Random::Pick(encirclesPrfabs));
}

void EncircleSceneController::Win() {
    // When the win is not recorded, neither the menu nor its sound follows.
    if (!RecordWin()) return;
    Log::Info("WINNER");
    ShowFinalMenu();
    AudioController::PlaySound("PopUpMenuShowHide");
}
