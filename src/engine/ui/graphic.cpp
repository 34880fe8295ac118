/*
 * Draws pictures and text in an element's rectangle and tells that element how large they would
 * naturally be. A graphic gets its element through `GetElement`, which adds one if needed. The
 * calls run both ways: the element asks `NaturalSize` when it has no size of its own, and a label
 * asks the element for the box to lay its text in. `Label::NaturalSize` must therefore keep to
 * `Span`, since `FullSize` or `OwnSize` would lead back to it without end.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

/// A pixel of a drawing is a unit of the reference screen.
constexpr float UnitsPerWorldUnit = 108;

/// The part of the unit square that a straight fill shows.
Rect FilledPart(FillFrom from, float amount) {
    switch (from) {
        case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// A fan from the middle to the edge, with a spoke at every eighth of a turn and so at every corner.
void PaintSector(Painter& painter, Texture* texture, const Rect& rect, Color color, float amount, float turn) {
    std::vector<Vertex> vertices{{rect.Center(), {0.5f, 0.5f}, color}};
    std::vector<int> indices;
    // An amount of 0.3 gives 3 steps, with spokes at 0, 45, 90 and, cut short by the minimum
    // below, 108 degrees.
    const int spokes = static_cast<int>(std::ceil(amount * 8));
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / 8, amount);
        const Vec2 direction(turn * std::sin(angle), std::cos(angle));
        // Dividing by twice the larger component puts the point on the border of a unit square
        // about the middle: 45 degrees lands on the corner (0.5, 0.5).
        const Vec2 edge = direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        vertices.push_back({rect.Center() + rect.Size() * edge, {0.5f + edge.x, 0.5f - edge.y}, color});
        // The middle is vertex 0, so spoke n is vertex n + 1.
        if (spoke > 0) indices.insert(indices.end(), {0, spoke, spoke + 1});
    }
    const float across = painter.transform.Vector({rect.Size().x, 0}).Length();
    painter.Triangles(texture, vertices, indices, texture ? static_cast<float>(texture->Width()) / across : 1);
}

}  // namespace

void Graphic::Describe(Schema& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("blocksPointer", &Graphic::blocksPointer);
}

Element& Graphic::GetElement() const {
    if (const auto element = Get<Element>()) return *element;
    const auto added = Owner().Add<Element>();
    added->SetAnchor(DefaultAnchor());
    // The anchors were set after the element was added, so it has to be placed again to take them
    // up now.
    added->Place();
    return *added;
}

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("picture", &Image::picture);
    schema.Field("keepAspect", &Image::keepAspect);
    schema.Field("fillFrom", &Image::fillFrom);
    schema.Field("fillAmount", &Image::fillAmount);
}

Vec2 Image::NaturalSize() const {
    return picture ? picture->rect.Size() * UnitsPerWorldUnit : Vec2();
}

void Image::Paint(Painter& painter, const Rect& rect, Color tint) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || (picture && picture->IsMarker())) return;
    Texture* texture = picture ? picture->texture.get() : nullptr;
    Rect whole = rect;
    if (keepAspect && picture) {
        // The smaller ratio wins: a picture of 200 by 100 in 300 by 100 has ratios 1.5 and 1, and
        // stays 200 wide. Without a picture the natural size is zero, hence the test above.
        const Vec2 room = rect.Size() / NaturalSize();
        whole = Rect::Around(rect.Center(), NaturalSize() * std::min(room.x, room.y));
    }
    // A full round image goes on to the straight path, where an amount of 1 covers the whole
    // rectangle and borders count again.
    if (amount < 1 && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise)) {
        return PaintSector(painter, texture, whole, tint, amount, fillFrom == FillFrom::Clockwise ? 1 : -1);
    }
    const Rect part = FilledPart(fillFrom, amount);
    const Rect shown{whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
    if (picture && picture->border.min + picture->border.max != Vec2()) {
        // The slices are laid out anew in the shown part, so a half-full bar keeps both its ends.
        // The plain quad below is cut instead, by passing `part` as the area of the texture.
        painter.Sliced(picture, shown, tint, UnitsPerWorldUnit / picture->pixelsPerUnit);
    } else {
        painter.Quad(texture, shown, tint, part);
    }
}

Label::Label() {
    color = InkColor;
    blocksPointer = false;
}

void Label::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("text", &Label::text);
    schema.Field("font", &Label::font);
    schema.Field("fontSize", &Label::fontSize);
    schema.Field("align", &Label::align);
    schema.Field("wrap", &Label::wrap);
    schema.Field("bestFit", &Label::bestFit);
    schema.Field("minFontSize", &Label::minFontSize);
    schema.Field("richText", &Label::richText);
}

TextRequest Label::Request(std::optional<Vec2> box) const {
    return {text,     font, fontSize, FractionOf(align),
            richText, box,  wrap,     bestFit ? std::optional(minFontSize) : std::nullopt};
}

const TextLayout& Label::Layout() const {
    // Finding the full size may itself measure the text through `NaturalSize`, which has its own
    // cache for that different box.
    return _inBox.For(Request(GetElement().FullSize()));
}

Vec2 Label::NaturalSize() const {
    // Stretched across its parent, the text wraps there and only its height is free.
    const float width = GetElement().Span().x;
    // The huge height stands for no limit. With no span across, there is no box either, and the
    // text takes the width it needs.
    return _unbounded.For(Request(width > 0 ? std::optional(Vec2(width, 1e9f)) : std::nullopt)).size;
}

void Label::Paint(Painter& painter, const Rect& rect, Color tint) const {
    Layout().Paint(painter, rect, tint);
}

}  // namespace engine
