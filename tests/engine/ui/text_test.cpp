/*
 * Checks how text is broken into lines, shrunk, coloured by tags and decoded, and that text in the
 * world reads the right way round from behind or under a mirrored parent.
 */
#include "engine/render/drawing.h"
#include "engine/ui/world_text.h"
#include "support/bench.h"

namespace {

std::u32string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (const auto& glyph : layout.glyphs) shown += glyph.character;
    return shown;
}

TEST(Text, WrapsAtWordsAndShrinksRatherThanSplitThem) {
    const support::Bench bench;
    TextRequest request{.text = "parcel parcel\n\nпосылка", .fontSize = 40};
    const TextLayout free = TextLayout::Of(request);
    EXPECT_EQ(free.lineCount, 3);
    request.box = free.size;
    EXPECT_EQ(TextLayout::Of(request).lineCount, 3);
    // A box of exactly the free size must not wrap. Taking 5 off its width breaks the longest line
    // at its space, and the empty line still counts, which makes four.
    request.box->x -= 5;
    EXPECT_EQ(TextLayout::Of(request).lineCount, 4);

    // With a minimum size set, the font shrinks until the widest word fits the 80 across, so the
    // words stay whole and the lines stay at four.
    request.box = Vec2(80, 1000);
    request.minFontSize = 5;
    const TextLayout fitted = TextLayout::Of(request);
    EXPECT_EQ(fitted.lineCount, 4);
    EXPECT_NEAR(fitted.size.x, 79, 1.1f);
}

TEST(Text, TakesOnlyWellFormedTagsAndCharacters) {
    const support::Bench bench;
    // Closing a colour returns to the one around it, so c is red again. The last closing tag has
    // nothing to close: it is swallowed and d keeps no colour.
    const TextLayout tagged = TextLayout::Of({.text = "<color=#FF0000>a<color=#00FF00>b</color>c</color>d</color>"});
    ASSERT_EQ(Shown(tagged), U"abcd");
    EXPECT_EQ(tagged.glyphs[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(tagged.glyphs[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(tagged.glyphs[3].color);

    EXPECT_EQ(Shown(TextLayout::Of({.text = "1<2 <x> <b"})), U"1<2 <x> <b");
    EXPECT_EQ(Shown(TextLayout::Of({.text = "<b>", .richText = false})), U"<b>");
    // A lone continuation byte and a lead byte with nothing after it each become one replacement
    // character.
    EXPECT_EQ(Shown(TextLayout::Of({.text = "\x80я\xD1"})), U"\uFFFDя\uFFFD");
}

TEST(WorldText, NeverReadsMirrored) {
    support::Bench bench;
    Camera::Main()->background = Color::White();
    const auto parent =
        bench.Build("[{name: Cloud, children: [{name: Number, WorldText: {text: '47', fontSize: 6}}]}]");
    const Bitmap upright = DrawToBitmap();
    const auto pixelsUnlike = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4) count += std::abs(a.rgba[i] - b.rgba[i]) > 32;
        return count;
    };
    // Proves that the digits were drawn at all; two blank pictures would pass the comparisons
    // below.
    EXPECT_GT(pixelsUnlike(upright, Bitmap(upright.width, upright.height, Color::White())), 10000);
    bench.Snap("world_text");

    parent->SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(pixelsUnlike(upright, DrawToBitmap()), 0);
    parent->SetLocalEulerAngles({});
    parent->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(pixelsUnlike(upright, DrawToBitmap()), 0);
}

}  // namespace
