/*
 * Draws text at an object's place in the world. The fields are gathered into a request at each
 * use, and the cache lays the text out again only when that request differs from the last, so
 * fields may change at any time. Bounds and drawing share one layout and one placement and so
 * agree.
 */
#include "engine/ui/world_text.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float SmallestFit = 0.1f;

}  // namespace

void WorldText::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("text", &WorldText::text);
    schema.Field("font", &WorldText::font);
    schema.Field("fontSize", &WorldText::fontSize);
    schema.Field("color", &WorldText::color);
    schema.Field("align", &WorldText::align);
    schema.Field("fit", &WorldText::fit);
}

const TextLayout& WorldText::Layout() const {
    return _cache.For({.text = text,
                       .font = font,
                       .fontSize = fontSize,
                       .align = FractionOf(align),
                       .box = fit,
                       .minFontSize = fontSize * SmallestFit});
}

Affine WorldText::Placement() const {
    Affine placement = Owner().LocalToWorld();
    // A negative determinant means the axes are mirrored. A scale of (-1, 1) gives -1 < 0, and
    // turning x round makes the text readable again; with (1, -1) the result is text turned by
    // half a circle, still not mirrored.
    const bool mirrored = placement.x.x * placement.y.y < placement.x.y * placement.y.x;
    if (mirrored) placement.x = -placement.x;
    return placement;
}

Bounds WorldText::WorldBounds() const {
    return Bounds::Of(Layout().BlockIn({}), Placement());
}

void WorldText::Draw(Painter& painter) const {
    painter.transform = painter.transform * Placement();
    Layout().Paint(painter, {}, color * materialColor);
}

}  // namespace engine
