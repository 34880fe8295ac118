// The pipe puzzle: a field of scrambled pipes or cables, to be turned until all of them join up.
#pragma once

#include "space/levels/level_game.h"
#include "space/levels/tube.h"

namespace engine {
class TrackPlayer;
}

class TubePuzzleController final : public LevelGame {
public:
    static void Describe(Schema& schema);

    // Orders to every piece. The flag asks for a gradual turn.
    static inline StaticEvent<bool> SetRandomTubesRotation;
    static inline StaticEvent<bool> SetTargetTubesRotation;
    static inline StaticEvent<> DisableTubes;
    static inline StaticEvent<> ActivateTubes;
    static inline RunState<bool> isTutorialShown;

    void OnTubeRotate(int result);
    void CheckForWin();
    void Win();
    /// The lit twin "<name>_on" of a pipe or cable piece, which it shows once the field is won.
    static Picture LitPicture(const Picture& piece);

    /// Row by row from the top.
    std::vector<Ref<Tube>> allTubes;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    bool IsPetrol() const { return profile.tubeType == LevelRecord::TubeTypes::Petrol; }
    Vec2 FieldSize() const;
    void SelectBgAnim();
    void InstantiateTubes();
    void LocateTubes();
    void SetExitTube(Vec2 cell, Tube::Positions orientation);
    void ScaleField();
    void ActivatePuzzle();
    void Scramble();
    void PlayAmbient() const;
    void InitTutorial();
    void LightUp() const;
    void AnimateBG() const;

    /// Shows the solved field for `showTargetDelay` seconds before the scramble.
    bool ShowTarget = false;
    float showTargetDelay = 2;
    Ref<SceneObject> tubePrefab, exitTtubePrefab, exitElectricPrefab;
    /// One lies under each piece, and the panel under all.
    Ref<SceneObject> platePrefab;
    Ref<Sprite> panel;
    Ref<SceneObject> fingerTapTutorial;
    Ref<TrackPlayer> PetrolAnimBg, ElectricsAnimBg, bgAnim;
    Ref<SceneObject> top, bottom, left, right, center;
    Ref<SceneObject> tubesGroup;
    /// By `TubeItemType`. Each of these pictures, and the end pieces', has a twin "<name>_on" for the win.
    std::vector<Picture> tubesSprites, electricCabelSprites;

    float startX = 0;
    float startY = 0;
    float slotSize = 0;
    int completeTubesCount = 0;
    std::vector<Ref<Sprite>> _conductors;
};
