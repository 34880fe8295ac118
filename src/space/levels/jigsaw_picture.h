// One jigsaw: its pieces scatter to a tray, and the child drags them back.
#pragma once

#include "engine/script.h"

namespace engine {
class Collider;
class TrackPlayer;
struct Gesture;
}  // namespace engine

/// A piece. Its parent is the place where it belongs.
class PuzzleItemController final : public Component {
public:
    static void Describe(Schema& schema);

    static inline StaticEvent<Ref<PuzzleItemController>> PuzzleItemCompleteEvent;

    /// Only from now on can the piece be picked.
    void RestIn(Ref<SceneObject> slot);
    void OnItemTouchStart(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void OnPause() { SetPickable(false); }
    void OnResume() { SetPickable(true); }
    void chekForPlaced();
    void CompleteItem();

    /// Its slot of the tray; empty during the intro, and while it waits for one.
    Ref<SceneObject> placeholder;
    bool isCaptured = false;
    bool isPlaced = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetPickable(bool pickable);

    /// The depth of the piece that was let go last.
    static inline RunState<float> lastZ;
    Ref<Collider> thisCollider;
    Ref<Sprite> thisSpriteRenderer;
    float minDeviation = 0.7f;
};

class PuzzleController final : public Component {
public:
    static void Describe(Schema& schema);

    /// One of these sounds as each piece snaps into place.
    static constexpr std::array ConstructionSounds = {"Constructions1", "Constructions2", "Constructions3"};

    static inline StaticEvent<> CompletePuzzleEvent;
    static inline StaticEvent<> Pause;
    static inline StaticEvent<> Resume;

    void CompletePuzzleItem(Ref<PuzzleItemController> piece);
    void checkForWin();
    /// Gives the slot that `placedPiece` has left to a waiting piece.
    void showNextItem(Ref<PuzzleItemController> placedPiece);
    void PlayAnimation();
    void pause() { Pause(); }

    int completedPieces = 0;
    std::vector<Ref<PuzzleItemController>> pieces;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine Scatter(Ref<PuzzleItemController> piece, Ref<SceneObject> slot, bool staysInSight);

    // The children of these are the pieces, their places in the same order, and the tray's slots.
    Ref<SceneObject> piecesGroup, placeholdersGroup, showedPlaceholdersGroup;
    Ref<SceneObject> completePuzzle;
    Ref<SceneObject> puzzle;
    Ref<TrackPlayer> animatedPuzzle;
    std::vector<Ref<SceneObject>> placeholders, showedPlaceholders;
    std::vector<Ref<PuzzleItemController>> hiddenPieces;
};
