#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A band through a list of points: plain with round ends, or covered with a picture.
class LineRenderer final : public Renderer {
public:
    static void Describe(Schema& schema);

    std::vector<Vec3> points;
    /// False puts the points in the object's own coordinates.
    bool worldSpace = true;
    /// In world units.
    float width = 0.1f;
    Color startColor;
    Color endColor;

    Picture picture;
    /// Its x is how often the picture repeats over the whole line; 0 repeats it in its own proportions.
    Vec2 textureScale;
    /// The picture's height runs along the line, not its width.
    bool upright = false;
    /// Bows a line of two points: it is drawn as the curve from end to end whose middle lies this far, in world units,
    /// from the middle of the straight line.
    Vec2 bend;

    /// Adds points as needed.
    void SetPoint(int index, Vec3 point);

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;
    Picture MainPicture() const override { return picture; }

private:
    /// In the world, without points that repeat the one before.
    std::vector<Vec2> Path() const;
    float TileLength(float lineLength) const;
};

}  // namespace engine
