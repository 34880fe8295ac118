// Breaking text into lines of placed glyphs, and drawing them. Measuring needs no graphics device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Painter;

enum class Font { Regular, Bold };

/// The colour of text unless another is asked for.
inline constexpr Color InkColor = Color::Hex(0x33284A);

struct TextRequest {
    /// UTF-8.
    std::string text;
    Font font = Font::Bold;
    /// The em, in the caller's units.
    float fontSize = 1;
    /// From (0, 0), lower left, to (1, 1).
    Vec2 align;
    bool richText = true;
    /// What to wrap and to fit in.
    std::optional<Vec2> box;
    bool wrap = true;
    /// When set, the text shrinks as far as this to fit the box.
    std::optional<float> minFontSize;

    bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
    struct Glyph {
        char32_t character;
        Font font;
        float size;
        /// On the baseline, from the block's top left corner.
        Vec2 pen;
        /// Set by a colour tag.
        std::optional<Color> color;
        bool slanted;
    };

    static TextLayout Of(const TextRequest& request);

    /// Where the block stands when it is aligned in `box`, which may be a mere point.
    Rect BlockIn(const Rect& box) const;
    /// Glyphs are rasterised for the size at which they reach the target. Tags replace `color` but for its alpha.
    void Paint(Painter& painter, const Rect& box, Color color) const;

    std::vector<Glyph> glyphs;
    Vec2 size;
    Vec2 align;
    int lineCount = 0;
    /// After fitting.
    float fontSize = 0;
};

/// Keeps the layout of the last request.
class TextCache {
public:
    const TextLayout& For(const TextRequest& request) {
        if (_request != request) _layout = TextLayout::Of(_request.emplace(request));
        return _layout;
    }

private:
    std::optional<TextRequest> _request;
    TextLayout _layout;
};

}  // namespace engine
