/*
 * Turns a text request into placed glyphs and paints them. Shape reads the tags and gives each
 * letter its advance at the size asked for, FittingScale searches for a scale at which the broken
 * lines fit the box, and Of breaks the lines once more at that scale and multiplies sizes and pens
 * by it. Shaping is done once, since a smaller text is tried by widening the line limit and not by
 * measuring the letters again. Paint needs only the finished layout and a painter.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/strings.h"
#include "engine/render/painter.h"
#include "engine/ui/fonts.h"

namespace engine {
namespace {

/// In ems. The baseline puts digits and capitals in the middle of their line.
constexpr float LineHeight = 1.25f;
// Measured down from the top of the line: 0.625 + 0.35 = 0.975 em. A capital 0.7 em high then
// reaches from 0.275 to 0.975, with its middle at 0.625, half the line.
constexpr float Baseline = LineHeight / 2 + 0.35f;
constexpr float Slant = 0.2f;
/// Rounding must not wrap a text in a box of its own width.
constexpr float Tolerance = 1.001f;
// Each round halves the range of scales, so eight leave 1/256 of it.
constexpr int FitRounds = 8;

/// What the open tags make of the text.
struct Markup {
    /// False when `tag`, which comes without its brackets, is only text.
    bool Apply(std::string_view tag) {
        // Without a '=' the find gives npos, and npos + 1 wraps to 0, so the value is the whole
        // tag and substr stays in range.
        const std::string_view value = Trim(tag.substr(tag.find('=') + 1), "\"' ");
        // A closing tag with nothing open leaves the empty stack as it is; a plain size() - 1
        // would wrap round.
        const auto close = [](auto& open) { open.resize(std::max<std::size_t>(open.size(), 1) - 1); };
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            slanted = tag == "i";
        } else if (tag.starts_with("color=")) {
            colors.push_back(Color::Parse(value));
        } else if (tag.starts_with("size=") && ParseFloat(value) > 0) {
            // An empty optional compares less than any number, so a size that can't be read is
            // refused just like zero or a negative one, and the tag stays in the text.
            sizes.push_back(ParseFloat(value).value_or(1));
        } else if (tag == "/color") {
            close(colors);
        } else if (tag == "/size") {
            close(sizes);
        } else {
            return false;
        }
        return true;
    }

    // Flags and not counts: the first closing tag ends bold or slant however many were opened.
    bool bold = false;
    bool slanted = false;
    // The innermost tag is last. An entry without a colour stands for the caller's colour and
    // still takes a closing tag to remove.
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
};

/// The nearest thing to a character that none of the faces has.
char32_t Drawable(char32_t character) {
    switch (character) {
        case U'\t': return U' ';
        case U'【': return U'[';
        case U'】': return U']';
        default: return character;
    }
}

/// A glyph before it has a place, at the size asked for.
struct Letter {
    TextLayout::Glyph glyph;
    float advance = 0;
};

std::vector<Letter> Shape(const TextRequest& request) {
    std::vector<Letter> letters;
    Markup markup;
    for (std::string_view rest = request.text; !rest.empty();) {
        const auto end = request.richText && rest[0] == '<' ? rest.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && markup.Apply(rest.substr(1, end - 1))) {
            rest.remove_prefix(end + 1);
            continue;
        }
        // The search starts at 1 so that a '<' that opened no tag is taken as text. At least one
        // byte goes in each round, which ends the loop: "a<b>c" is read as "a", the tag "b", then
        // "c".
        const std::string_view plain = rest.substr(0, rest.find('<', 1));
        for (const char32_t character : DecodeUtf8(plain)) {
            // Dropped so that a Windows line ending makes one break.
            if (character == '\r') continue;
            letters.push_back({{.character = Drawable(character),
                                .font = markup.bold ? Font::Bold : request.font,
                                .size = markup.sizes.empty() ? request.fontSize : markup.sizes.back(),
                                .color = markup.colors.empty() ? std::nullopt : markup.colors.back(),
                                .slanted = markup.slanted}});
        }
        rest.remove_prefix(plain.size());
    }
    // A second pass, because an advance depends on the following character as well, which may
    // stand beyond a tag. The last letter is measured as if a space followed, and a line break
    // keeps an advance of 0.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& glyph = letters[i].glyph;
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].glyph.character : U' ';
        if (glyph.character != '\n') letters[i].advance = GlyphAdvance(glyph.font, glyph.character, next) * glyph.size;
    }
    return letters;
}

/// Letters broken into lines of some width, still at the size asked for.
struct Lines {
    struct Line {
        // A view into the vector that Shape returned, which must outlive the lines.
        std::span<const Letter> letters;
        float width = 0;
        float em = 0;
    };

    Lines(std::span<const Letter> letters, float maxWidth, float fontSize) {
        while (!letters.empty()) {
            // The count is at least 1 for letters that aren't empty, even in a box narrower than
            // one letter; otherwise this loop would not end.
            const std::size_t count = CountFitting(letters, maxWidth * Tolerance);
            Add(letters.first(count), fontSize);
            letters = letters.subspan(count);
        }
    }

    /// How many letters make the next line, with the blanks or the line break that end it.
    std::size_t CountFitting(std::span<const Letter> letters, float maxWidth) {
        // The number of letters up to and including the last space or hyphen; 0 while the line has
        // none.
        std::size_t lastBreak = 0;
        float width = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const char32_t character = letters[i].glyph.character;
            // A break belongs to the line it ends, so "a\n\nb" makes three lines, the middle one
            // empty, while a break at the very end of the text adds none.
            if (character == '\n') return i + 1;
            width += letters[i].advance;
            // Spaces may run over the edge, as Add trims them. With advances of 1 and a width of
            // 5, "ab cdef" overflows at 'e' and returns 3, leaving "cdef" for the next line.
            if (character != ' ' && width > maxWidth && i > 0) {
                // With no break to go back to, the word is cut here. FittingScale takes that as
                // not fitting and tries a smaller size.
                splitsWord = splitsWord || lastBreak == 0;
                return lastBreak > 0 ? lastBreak : i;
            }
            if (character == ' ' || character == '-') lastBreak = i + 1;
        }
        return letters.size();
    }

    // Blanks and the line break are cut from the end first, so they neither widen the line nor
    // shift it when it is aligned.
    void Add(std::span<const Letter> letters, float fontSize) {
        while (!letters.empty() && letters.back().glyph.character <= ' ') letters = letters.first(letters.size() - 1);
        // An empty line has no letter to take its height from and uses the size asked for; any
        // other is as high as its largest letter demands.
        Line line{letters, 0, letters.empty() ? fontSize : 0};
        for (const Letter& letter : letters) {
            line.width += letter.advance;
            line.em = std::max(line.em, letter.glyph.size);
        }
        size = {std::max(size.x, line.width), size.y + line.em * LineHeight};
        all.push_back(line);
    }

    std::vector<Line> all;
    Vec2 size;
    bool splitsWord = false;
};

Lines Break(std::span<const Letter> letters, const TextRequest& request, float scale) {
    // The letters keep their size, so the box is scaled the other way: at a scale of 0.5, a box 10
    // wide breaks lines at 20. Without a box or wrapping, only line breaks end a line.
    return {letters, request.box && request.wrap ? request.box->x / scale : INFINITY, request.fontSize};
}

/// The largest share of the size asked for at which the text fits its box.
float FittingScale(std::span<const Letter> letters, const TextRequest& request) {
    if (!request.box || !request.minFontSize || *request.minFontSize >= request.fontSize) return 1;
    const Vec2 room = *request.box * Tolerance;
    const auto fits = [&](float scale) {
        const Lines lines = Break(letters, request, scale);
        return !lines.splitsWord && lines.size.x * scale <= room.x && lines.size.y * scale <= room.y;
    };
    if (fits(1)) return 1;
    // The lower end is not tested, so a text that fits at no tried scale comes out at its minimum
    // size and overflows. From 10 to 40 the search starts at 0.25 and first tries 0.625; low then
    // moves only to scales that fit.
    float low = *request.minFontSize / request.fontSize;
    float high = 1;
    for (int round = 0; round < FitRounds; ++round) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout TextLayout::Of(const TextRequest& request) {
    const std::vector<Letter> letters = Shape(request);
    const float scale = FittingScale(letters, request);
    const Lines lines = Break(letters, request, scale);

    TextLayout layout{
        {}, lines.size * scale, request.align, static_cast<int>(lines.all.size()), request.fontSize * scale};
    float top = 0;
    for (const auto& line : lines.all) {
        // Each line is aligned within the widest one: a line of 6 in a block of 10 starts at 2
        // when centred. Heights run downwards from 0, so pens have negative y.
        Vec2 pen((lines.size.x - line.width) * request.align.x, top - line.em * Baseline);
        for (const Letter& letter : line.letters) {
            Glyph& glyph = layout.glyphs.emplace_back(letter.glyph);
            glyph.size *= scale;
            glyph.pen = pen * scale;
            pen.x += letter.advance;
        }
        top -= line.em * LineHeight;
    }
    return layout;
}

Rect TextLayout::BlockIn(const Rect& box) const {
    // In a box from 0 to 10, a centred block of 4 stands from 3 to 7. In a point at 0 the spare
    // room is -4, which puts it from -2 to 2, centred on the point.
    const Vec2 corner = box.min + (box.Size() - size) * align;
    return {corner, corner + size};
}

void TextLayout::Paint(Painter& painter, const Rect& box, Color color) const {
    const Affine transform = painter.transform;
    const float pixelsPerUnit = std::max(transform.x.XY().Length(), transform.y.XY().Length());
    // Written as a negation so that a NaN scale is turned away too.
    if (color.a <= 0 || !(pixelsPerUnit > 0)) return;
    const Rect block = BlockIn(box);
    for (const Glyph& glyph : glyphs) {
        const Vec2 pen = Vec2(block.min.x, block.max.y) + glyph.pen;
        const float pixelsPerEm = glyph.size * pixelsPerUnit;
        const Rect reach = Rect::Around(transform.Point(pen).XY(), Vec2(4, 4) * pixelsPerEm);
        // Glyphs well outside the target are skipped before the work of rasterising them.
        if (!reach.Overlaps({{}, painter.Size()})) continue;
        const GlyphPicture picture = RasteriseGlyph(glyph.font, glyph.character, pixelsPerEm);
        if (!picture.texture) continue;
        const Vec3 up = Vec3(glyph.slanted ? Slant : 0, 1) * glyph.size;
        // The axes are one em long, so the picture's rectangle is in ems. The upward axis of a
        // slanted glyph of size 10 leans 2 units to the right.
        painter.transform = transform * Affine{.x = {glyph.size, 0}, .y = up, .origin = pen};
        painter.Quad(picture.texture, picture.rect,
                     glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
    }
    // The loop replaced the painter's transform for each glyph; the caller gets its own back.
    painter.transform = transform;
}

}  // namespace engine
