// The design of one level of the planet map. It is a plain value, so it outlives the map and travels to the level's
// game through the scene-to-scene buffer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "framework/state/game_enums.h"

/// The way a piece faces. Each is a quarter turn clockwise from the one before.
enum class TubePosition { Up, Right, Down, Left };
/// Facing up, they open: up and down; up and right; left, up and right; to all sides; up only.
enum class TubeItemType { Straight, Curve, Side, Cross, Plug };

/// One slot of a pipe field, as it is when solved.
struct TubeEditorButton {
    bool active = false;
    bool isStart = false;
    bool isFinish = false;
    TubePosition orientation = TubePosition::Up;
    TubeItemType tubeType = TubeItemType::Straight;
};

struct LevelRecord {
    enum class GameTypes { Puzzle = 8, Associations, Tubes, Encircle, AlienAttack };
    // clang-format off
    enum class PuzzleTypes {
        Rocket, Satelite, MoonWalker, Antena, BlueShuttle, WhiteShuttle, Astronaut, Teleskop, NLO, NLOpink, Robot,
    };
    // clang-format on
    enum class TubeTypes { Electrics, Petrol };
    enum class AssociationTypes { Electrics, Petrol };

    static constexpr int maxSize = 6;
    static constexpr std::array positionsSequence = {TubePosition::Up, TubePosition::Right, TubePosition::Down,
                                                     TubePosition::Left};
    static constexpr std::array tubeItemSequence = {TubeItemType::Plug, TubeItemType::Straight, TubeItemType::Curve,
                                                    TubeItemType::Side, TubeItemType::Cross};

    int width = 0;
    int height = 0;
    int tubesCount = 0;
    /// Dot connecting shows one picture more than this.
    int encircleCount = 0;
    /// The sides of the start and the finish slot on which the outer end pieces lie.
    TubePosition startOrient = TubePosition::Up;
    TubePosition finishOrient = TubePosition::Up;
    int levelNumber = 0;
    engine::Color planetColor;
    engine::Color planetSkyColor;
    GameTypes gameType = GameTypes::Puzzle;
    std::vector<PuzzleTypes> puzzleTypesArray;
    TubeTypes tubeType = TubeTypes::Electrics;
    AssociationTypes associationsType = AssociationTypes::Electrics;
    int gameGraphics = 0;
    PlanetType planetType = PlanetType::Earth;
    int puzzleCount = 0;
    /// `maxSize` rows of `maxSize`, whatever the size of the field.
    std::vector<TubeEditorButton> _slots;
    engine::Picture landingPlanetSprite;

    /// The level that was chosen last, if any.
    static std::optional<LevelRecord> Chosen();
    /// Puts the level, its planet, its game and its planet's picture into the buffer.
    void Choose() const;
    /// Takes them out again.
    static void ForgetChosen();
    /// The name of the scene that plays a game; empty for the two that have none.
    static std::string SceneOf(GameTypes game);

    TubeEditorButton& GetSlot(int index) { return _slots.at(index); }
    TubeEditorButton& GetSlot(int row, int column) { return GetSlot(column + row * maxSize); }
    const TubeEditorButton& GetSlot(int index) const { return _slots.at(index); }
    const TubeEditorButton& GetSlot(int row, int column) const { return GetSlot(column + row * maxSize); }
    bool GetSlotActive(int index) const { return GetSlot(index).active; }
    bool GetSlotActive(int row, int column) const { return GetSlot(row, column).active; }

    // For designers' tools.

    void InitSlots();
    void InitPuzzlesList() { puzzleTypesArray.resize(puzzleCount, PuzzleTypes::Rocket); }
    void ResetSlots();
    void RandomizeField();
    void CountTubes();
    void SetSlotActive(int row, int column, bool value) { GetSlot(row, column).active = value; }
    void ToggleTube(int row, int column) { SetSlotActive(row, column, !GetSlotActive(row, column)); }
    void RotateSlot(int row, int column);
    void ChangeTube(int row, int column);
    void SetStart(int row, int column);
    void SetFinish(int row, int column);
    void SetStartOrientation();
    void SetFinishOrientation();
    std::string GetSlotTextureString(int row, int column) const;
};

/// A quarter turn clockwise.
TubePosition NextPosition(TubePosition position);

/// The format is described at the top of content/resources/Space/Levels.yaml.
template <>
struct engine::Codec<LevelRecord> {
    static void Read(const Data& data, LevelRecord& level, SceneObject*);
};
