#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Text among the sprites. It follows its object's place, tilt and scale, but never reads mirrored.
class WorldText final : public Renderer {
public:
    static void Describe(Schema& schema);

    std::string text;
    Font font = Font::Bold;
    /// The em, in world units. A digit is about 0.7 of it high.
    float fontSize = 1;
    Color color = InkColor;
    /// Which point of the text stands at the object.
    Align align = Align::Center;
    /// When set, the text wraps and shrinks to fit this size.
    std::optional<Vec2> fit;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) const override;

private:
    const TextLayout& Layout() const;
    Affine Placement() const;

    mutable TextCache _cache;
};

}  // namespace engine
