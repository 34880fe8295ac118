#pragma once

#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a picture with its pivot at the object.
class Sprite final : public Renderer {
public:
    static void Describe(Schema& schema);

    Picture picture;
    Color color;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Normal;
    /// When set, the picture is nine-sliced to this size round the object; with no picture, a plain rectangle.
    std::optional<Vec2> size;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// What is covered, in the object's own coordinates.
    Rect LocalRect() const;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;
    Picture MainPicture() const override { return picture; }

private:
    Affine Placement() const;
    Rect UnflippedRect() const;
};

}  // namespace engine
