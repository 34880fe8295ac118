// The planet map: a scrolling chain of levels that unlock one after another.
#pragma once

#include "space/levels/level_button.h"

/// Lets its object be dragged, flung and wheeled up and down. Unlike the interface's scroll view, it leaves taps to
/// the colliders that it carries.
class MapScroll final : public Component {
public:
    static void Describe(Schema& schema);

    /// How far down the object may go from its local zero.
    float length = 1;

    /// Whether the present touch, or the one that has just ended, has travelled too far for a tap.
    bool WasDragged() const { return _dragged; }
    void ScrollTo(float y) { Owner().SetLocalPosition({0, std::clamp(y, -length, 0.0f)}); }

private:
    void OnCreate() override;
    void Update() override;
    void Grab(const Gesture& gesture);
    void Pull(const Gesture& gesture);

    float _fingerY = 0;
    float _velocity = 0;
    bool _dragged = false;
};

class MapController final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<MapController>> Instance;
    static inline StaticEvent<int> WinLevelEvent;

    /// 0 on a fresh store.
    static int HighestCompleteLevel();
    /// Progress only grows.
    static void CompleteLevel(int curLevel);
    /// Moves the flag.
    static void ArriveAt(int levelNumber);

    /// The records of the levels, which outlive their buttons.
    static void LoadLevelsToBuffer(const std::vector<Ref<LevelButton>>& buttons);
    static std::vector<LevelRecord> BufferedLevels();
    void LoadAllLevelsToBuffer() const { LoadLevelsToBuffer(LevelsList); }

    /// Where the last completed level lies, as a negative share of the map's length.
    float GetRefCurLevelPosY() const;
    void SetMapPosition() const;
    void SaveMapPosition();

    Color cameraBgColor;
    Ref<SceneObject> LevelsGroup;
    Ref<SceneObject> map;
    std::vector<Ref<LevelButton>> LevelsList;
    Ref<MapScroll> mapScrollRect;
    /// Free for tools; the map itself asks `mapScrollRect`.
    float mapFieldLength = 0, lowerMapPos = 0, upperMapPos = 0, curLevelPosition = 0;
    /// While true, the buttons ignore taps.
    bool isLevelSelected = false;

private:
    void OnCreate() override;
    void OnStart() override;
    /// For the way out to the rest of the game, where a rocket would otherwise land in the chosen level.
    void ForgetChosenLevel() { LevelRecord::ForgetChosen(); }
};
