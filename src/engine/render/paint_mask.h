// A small mask that a finger paints, and the picture that it wipes away or brings out.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A grid of opacities in memory, so that it can be measured in a run that draws nothing. Row 0 is the lowest.
class PaintMask {
public:
    explicit PaintMask(int width = 60, int height = 60);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// From 0 to 1. Beyond the edge it is that of the nearest cell.
    float At(int x, int y) const;

    void Clear();
    /// Dabs a round, soft-edged brush that fills `area`, given in the mask's unit square.
    void Paint(const Rect& area);
    /// The share of the cells that have any paint on them.
    float PaintedShare() const;

private:
    int _width;
    int _height;
    std::vector<float> _cells;
};

/// A picture with a mask stretched over it: gone where the mask is painted, or with `reveals` seen only there.
class MaskedSprite final : public Renderer {
public:
    static void Describe(Schema& schema);

    /// With none, a plain rectangle.
    Picture picture;
    Color color;
    /// When set, the picture is stretched to this size round the object.
    std::optional<Vec2> size;
    bool reveals = false;
    PaintMask mask;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;
    Picture MainPicture() const override { return picture; }

private:
    Rect LocalRect() const;
};

}  // namespace engine
