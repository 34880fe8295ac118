// What an interface shows: pictures and text.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Painter;

/// Something drawn in an element's rectangle. Where the object has no element it adds one: in the middle for a
/// picture, else filling the parent.
class Graphic : public Component {
public:
    static void Describe(Schema& schema);

    Color color;
    /// Whether the pointer hits the rectangle, however transparent it is.
    bool blocksPointer = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    Element& GetElement() const;

    /// The size for an element that names none.
    virtual Vec2 NaturalSize() const = 0;
    /// The painter comes set to the object's own coordinates.
    virtual void Paint(Painter& painter, const Rect& rect, Color tint) const = 0;

protected:
    void OnCreate() override { GetElement(); }
    virtual Anchor DefaultAnchor() const { return Anchor::Fill; }
};

/// Where the shown part of a partly filled image starts. The round ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A picture stretched over the rectangle, nine-sliced if it has borders; with no picture, a plain colour.
class Image final : public Graphic {
public:
    static void Describe(Schema& schema);

    Picture picture;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    FillFrom fillFrom = FillFrom::Left;
    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;

    Vec2 NaturalSize() const override;
    void Paint(Painter& painter, const Rect& rect, Color tint) const override;

private:
    Anchor DefaultAnchor() const override { return picture ? Anchor::Center : Anchor::Fill; }
};

/// Text in a rectangle. Unlike an image, it lets the pointer through unless told otherwise.
class Label final : public Graphic {
public:
    Label();
    static void Describe(Schema& schema);

    std::string text;
    Font font = Font::Bold;
    float fontSize = 48;
    Align align = Align::Center;
    bool wrap = true;
    /// Shrinks the text from `fontSize` until it fits, but not below `minFontSize`.
    bool bestFit = false;
    float minFontSize = 10;
    /// Whether `<color=...>`, `<size=...>`, `<b>` and `<i>` are tags.
    bool richText = true;

    /// The text as it stands in the element.
    const TextLayout& Layout() const;

    Vec2 NaturalSize() const override;
    void Paint(Painter& painter, const Rect& rect, Color tint) const override;

private:
    TextRequest Request(std::optional<Vec2> box) const;

    mutable TextCache _inBox;
    mutable TextCache _unbounded;
};

}  // namespace engine
