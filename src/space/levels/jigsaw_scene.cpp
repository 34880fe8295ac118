/*
 * Plays the profile's jigsaws in shuffled order, one at a time. The end of a finished picture's
 * animation, not its last piece, moves the level on: the event leads to CheckForWin, which loads
 * the next picture or, when the list is empty, ends the level.
 */
#include "space/levels/jigsaw_scene.h"

#include "services/audio/audio_controller.h"

void CompletePuzzle::Describe(Schema& schema) {
    schema.Method("CompletePuzzleAnimation", &CompletePuzzle::CompletePuzzleAnimation);
}

void CompletePuzzle::CompletePuzzleAnimation() {
    if (!CompletePuzzleAnimationEvent) return;
    Log::Info("completePuzzle");
    CompletePuzzleAnimationEvent();
}

void PuzzleSceneController::Describe(Schema& schema) {
    LevelGame::Describe(schema);
    schema.Field("Puzzles", &PuzzleSceneController::Puzzles);
}

void PuzzleSceneController::InitScene() {
    LoadProfile(LevelRecord::GameTypes::Puzzle);
    // Pictures are struck off this copy, so the profile's own list stays whole.
    puzzlesToplay = profile.puzzleTypesArray;
    Random::Shuffle(puzzlesToplay);
}

void PuzzleSceneController::OnStart() {
    CompletePuzzle::CompletePuzzleAnimationEvent += {this, &PuzzleSceneController::CheckForWin};
    LoadPuzzle();
    LoadBG();
    AudioController::PlayMusic("PuzzleMusic", 0.5f);
}

void PuzzleSceneController::LoadPuzzle() {
    const std::string name = EnumName(puzzlesToplay.at(0));
    // Struck off before the lookup, so a name without a template is not tried again: CheckForWin
    // below simply goes on to the next.
    puzzlesToplay.erase(puzzlesToplay.begin());
    const auto picture = Named(Puzzles, name);
    if (!picture) {
        Log::Error("There is no jigsaw \"{}\"", name);
        CheckForWin();
        return;
    }
    currentPuzzle = Instantiate(picture);
    currentPuzzle->name = name;
    Log::Info("{}", name);
}

void PuzzleSceneController::CheckForWin() {
    if (puzzlesToplay.empty()) {
        Win();
        return;
    }
    ::Destroy(currentPuzzle);
    LoadPuzzle();
}

void PuzzleSceneController::Win() {
    if (!RecordWin()) return;
    Log::Info("Winner");
    ShowFinalMenu();
}
