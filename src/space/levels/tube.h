// One piece of pipe or cable, which a tap turns a quarter clockwise.
#pragma once

#include "engine/script.h"
#include "space/levels/level_record.h"

namespace engine {
class Animator;
struct Gesture;
}  // namespace engine

class Tube final : public Component {
public:
    using Positions = TubePosition;

    static void Describe(Schema& schema);

    /// By how much the number of placed pieces has changed.
    static inline StaticEvent<int> OnRotate;
    static constexpr auto positionsList = LevelRecord::positionsSequence;
    /// Degrees about z.
    static float PositionRotation(Positions position) { return Repeat(-90.0f * static_cast<float>(position), 360); }

    void Init(Picture sprite, TubeItemType type, Positions target, LevelRecord::TubeTypes graphics);
    bool ChekForPlaced() const;
    void SetNextPosition(const Gesture& gesture);
    void UpdateCurPosition() { curPosition = NextPosition(curPosition); }
    int RotionResult() const { return int{ChekForPlaced()} - int{prevPosPlaced}; }

    /// Only shows the solution; the piece does not count as placed.
    void SetTargetPosition(bool elapsed) { TurnTo(targetPosition, elapsed); }
    void SetRandomPosition(bool elapsed);
    void SetOrientation(Positions pos) { TurnTo(pos, false); }

    void Activate();
    void DeActivate();
    void ActivateAnimation();
    float GetSize() const { return thisRenderer->WorldBounds().Size().x; }

    Positions curPosition = Positions::Up;
    Positions targetPosition = Positions::Up;
    TubeItemType tubeType = TubeItemType::Straight;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TurnTo(Positions position, bool elapsed);

    float elapseTimme = 0.5f;
    bool prevPosPlaced = false;
    /// Only a cable's plug has one, for its lamp. It is a copy of `bulbController`.
    Ref<Animator> animator;
    Ref<Animator> bulbController;
    Color TubesColor;
    Color ElectricColor;
    Ref<Sprite> thisRenderer;
};
