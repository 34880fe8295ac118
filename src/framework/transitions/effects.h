// Full-screen ways for a picture of the last scene to give way to the next one.
#pragma once

#include "engine/core/color.h"

namespace engine {
class Painter;
class Texture;
}  // namespace engine

namespace Torvane {

/// Lengths are fractions of the screen.
class TransitionEffect {
public:
    virtual ~TransitionEffect() = default;

    /// The number of a `Scenes` value.
    int nextScene = 0;
    float duration = 0.5f;

    virtual float TotalSeconds() const { return duration; }
    /// Paints over the next scene. The painter's unit square is the screen, and `progress` runs from 0 to 1.
    virtual void Paint(engine::Painter& painter, engine::Texture& last, float progress) const = 0;
};

/// Into a colour and out of it again, each over `duration`.
struct FadeEffect final : TransitionEffect {
    engine::Color color = engine::Color::Black();
    float fadedDelay = 0;

    float TotalSeconds() const override { return 2 * duration + fadedDelay; }
    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// Upright strips slide off, up and down by turns.
struct VerticalSlicesEffect final : TransitionEffect {
    int divisions = 5;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// Each level band splits into two wedges, which slide off to either side.
struct TriangleSlicesEffect final : TransitionEffect {
    int divisions = 5;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

struct BlurEffect final : TransitionEffect {
    float blurMax = 0.01f;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// Tiles turn to a colour in a scattered order, then clear.
struct SquaresEffect final : TransitionEffect {
    int columns = 13;
    int rows = 9;
    engine::Color squareColor = engine::Color::Hex(0x33284A);
    /// The share of each half of the time that one tile takes to change.
    float smoothness = 0.5f;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// Rings run out from the middle while the picture fades.
struct RippleEffect final : TransitionEffect {
    /// More makes the rings tighter.
    float amplitude = 1000;
    /// Radians that the wave travels in all.
    float speed = 20;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// The picture bulges as under a lens, and a round hole opens in its middle.
struct FishEyeEffect final : TransitionEffect {
    /// The width of the hole's soft rim.
    float size = 0.1f;
    float zoom = 10;
    float colorSeparation = 1;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// The picture parts like two doors, and the next scene comes up from behind them.
struct DoorwayEffect final : TransitionEffect {
    /// How much taller the doors' inner edges grow.
    float perspective = 1.5f;
    /// How many times smaller the scene behind starts.
    float depth = 2;
    /// The next scene closes like doors over the last.
    bool runInReverse = false;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

/// The picture blows away from left to right, in streaks.
struct WindEffect final : TransitionEffect {
    /// The length of a streak.
    float size = 0.3f;
    int verticalSegments = 100;
    bool curved = false;

    void Paint(engine::Painter& painter, engine::Texture& last, float progress) const override;
};

}  // namespace Torvane
