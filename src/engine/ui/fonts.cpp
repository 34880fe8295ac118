/*
 * Turns characters into pen advances and white textures, both given in ems so that a caller can
 * scale them to its size. A request picks a face, falls back to another if the glyph is lacking,
 * and keeps the result in the shared `fonts` state. Advances stay there, while glyph textures are
 * dropped all at once when they outgrow their budget. Faces load on first use, and one that cannot
 * be read throws.
 */
#include "engine/ui/fonts.h"

#include <stb_truetype.h>

#include <bit>
#include <map>

#include "engine/application.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Sizes are rounded up to this many steps for each doubling, so that text which grows shares its glyphs.
constexpr float StepsPerOctave = 4;
constexpr float LargestEm = 1024;
constexpr std::size_t CacheBytes = 24 << 20;

struct Face {
    explicit Face(const std::string& name) {
        const std::string file = Application::FontFolder() + "/" + name + ".ttf";
        bytes = ReadWholeFile(file).value_or("");
        if (bytes.empty() || !stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
            throw ContentError(file + ": cannot be read as a font");
        }
    }
    // `info` points into `bytes`, so a copy would still refer to the original's data. The map
    // builds each face in place for the same reason.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    int GlyphOf(char32_t character) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(character)); }

    std::string bytes;
    stbtt_fontinfo info{};
};

struct Rasterised {
    std::shared_ptr<Texture> texture;
    Rect rect;
};

struct Fonts {
    const Face& Named(const std::string& name) { return faces.try_emplace(name, name).first->second; }

    const Face& For(Font font, char32_t character) {
        const Face& face = Named(font == Font::Bold ? "Andika-Bold" : "Andika-Regular");
        // Glyph 0 is the font's sign for a missing character. The fallback is not tested, so a
        // character that both lack shows the fallback's own missing glyph.
        return face.GlyphOf(character) != 0 ? face : Named("DejaVuSans");
    }

    std::map<std::string, Face> faces;
    std::map<std::tuple<Font, char32_t, char32_t>, float> advances;
    std::map<std::tuple<Font, char32_t, int>, Rasterised> glyphs;
    std::size_t glyphBytes = 0;
};
RunState<Fonts> fonts;

Rasterised Rasterise(const Face& face, char32_t character, float em) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, em);
    const int glyph = face.GlyphOf(character);
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(&face.info, glyph, scale, scale, &left, &top, &right, &bottom);
    if (left == right || top == bottom) return {};

    // A clear pixel all round lets the edges be filtered.
    Bitmap bitmap(right - left + 2, bottom - top + 2, Color::White());
    std::vector<unsigned char> coverage(bitmap.rgba.size() / 4);
    // Starting one row and one pixel in, with the full bitmap width as stride, leaves the margin
    // at zero coverage.
    stbtt_MakeGlyphBitmap(&face.info, &coverage[bitmap.width + 1], right - left, bottom - top, bitmap.width, scale,
                          scale, glyph);
    for (std::size_t i = 0; i < coverage.size(); ++i) bitmap.rgba[i * 4 + 3] = coverage[i];
    fonts->glyphBytes += bitmap.rgba.size();
    // The rasteriser's y runs down from the baseline, the rectangle's up. A box from (2, -10) to
    // (8, 0) becomes (1, -1) to (9, 11) with its margin, before the division by `em`.
    const auto inEms = [em](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(-y)) / em; };
    return {Texture::FromBitmap(std::move(bitmap)), {inEms(left - 1, bottom + 1), inEms(right + 1, top - 1)}};
}

}  // namespace

float GlyphAdvance(Font font, char32_t character, char32_t next) {
    const std::tuple key(font, character, next);
    if (const auto known = fonts->advances.find(key); known != fonts->advances.end()) return known->second;
    const Face& face = fonts->For(font, character);
    int advance = 0;
    stbtt_GetGlyphHMetrics(&face.info, face.GlyphOf(character), &advance, nullptr);
    // Kerning is looked up in the face of `character`, even if `next` will itself come from the
    // fallback.
    advance += stbtt_GetGlyphKernAdvance(&face.info, face.GlyphOf(character), face.GlyphOf(next));
    return fonts->advances[key] = static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&face.info, 1);
}

GlyphPicture RasteriseGlyph(Font font, char32_t character, float pixelsPerEm) {
    // 50 pixels give log2 5.64, times 4 is 22.6, so step 23 and a glyph of about 53.8 pixels.
    // Larger requests than `LargestEm` share its glyph.
    const float step = std::ceil(std::log2(std::clamp(pixelsPerEm, 4.0f, LargestEm)) * StepsPerOctave);
    // Emptied before the new entry goes in, so the texture returned below survives this call, but
    // one from an earlier call may not.
    if (fonts->glyphBytes > CacheBytes) {
        fonts->glyphs.clear();
        fonts->glyphBytes = 0;
    }
    const auto [entry, isNew] = fonts->glyphs.try_emplace({font, character, RoundToInt(step)});
    if (isNew) entry->second = Rasterise(fonts->For(font, character), character, std::exp2(step / StepsPerOctave));
    return {entry->second.texture.get(), entry->second.rect};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        // The leading ones of the first byte give the sequence's length: none for ASCII, one for a
        // stray continuation byte. C3 A9 has two, so 3 << 6 | 0x29 makes U+00E9.
        const int length = std::countl_one(byte(i));
        char32_t character = byte(i++) & (0x7Fu >> length);
        int read = 1;
        // Stops at a byte that is no continuation without consuming it. E2 82 41 thus yields
        // U+FFFD and then a whole "A".
        for (; read < length && i < text.size() && std::countl_one(byte(i)) == 1; ++read) {
            character = character << 6 | (byte(i++) & 0x3Fu);
        }
        decoded += length == 0 || (length > 1 && length <= 4 && read == length) ? character : U'\uFFFD';
    }
    return decoded;
}

}  // namespace engine
