// The jigsaw level: its pictures, one after another in random order.
#pragma once

#include "space/levels/level_game.h"

/// Passes on the last event of a finished picture's animation.
class CompletePuzzle final : public Component {
public:
    static void Describe(Schema& schema);

    static inline StaticEvent<> CompletePuzzleAnimationEvent;
    void CompletePuzzleAnimation();
};

class PuzzleSceneController final : public LevelGame {
public:
    static void Describe(Schema& schema);

    void InitScene();
    void LoadPuzzle();
    void CheckForWin();
    void Win();

    Ref<SceneObject> currentPuzzle;

private:
    void OnCreate() override { InitScene(); }
    void OnStart() override;

    /// Templates, named as `PuzzleTypes` are.
    std::vector<Ref<SceneObject>> Puzzles;
    std::vector<LevelRecord::PuzzleTypes> puzzlesToplay;
};
