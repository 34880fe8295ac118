// The typefaces: their measures, and their glyphs as textures. A character that a face lacks comes from the fallback.
#pragma once

#include "engine/ui/text_layout.h"

namespace engine {

class Texture;

/// How far the pen moves for `character` when `next` follows, in ems.
float GlyphAdvance(Font font, char32_t character, char32_t next);

struct GlyphPicture {
    /// White; null for a blank. Good until the next call.
    Texture* texture = nullptr;
    /// In ems from the pen.
    Rect rect;
};

/// Rasterised at `pixelsPerEm` or a little more.
GlyphPicture RasteriseGlyph(Font font, char32_t character, float pixelsPerEm);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
