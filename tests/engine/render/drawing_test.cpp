/*
 * Renders small scenes built from YAML and reads single pixels back to check sorting, alpha and
 * mirroring, then checks which picture bytes decode and where the game's frame sits in a window.
 * In the drawing tests a Bench builds the objects, DrawToBitmap renders them, and ColorAt gives
 * the hex colour at a world point. FBEFD9FF is the colour they expect where nothing covers the
 * point.
 */
#include "engine/render/drawing.h"

#include "engine/core/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "support/bench.h"
#include "support/temp_folder.h"

namespace {

// Screen y grows upward but bitmap rows are counted from the top, so y is subtracted from the
// height.
std::string ColorAt(const Bitmap& picture, Vec2 worldPoint) {
    const Vec2 pixel = playtest::ScreenPointOf(Vec3(worldPoint));
    return picture.At(RoundToInt(pixel.x), picture.height - RoundToInt(pixel.y)).ToHex();
}

TEST(Drawing, SortsByLayerThenOrderThenDepthAndMultipliesTheAlphas) {
    support::Bench bench;
    // Red has to win each of the three pairs at y 2. a wins by layer although its order is -5
    // against 5, c by order although its z is 3 against 0, and e by depth alone, z -1 being nearer
    // than 0. g is black with a material alpha of 0, so the product is 0 and the background shows.
    bench.Build(R"(
      - {name: a, position: [-4, 2], Sprite: {size: 1, color: red, sortingLayer: UI, order: -5}}
      - {name: b, position: [-4, 2], Sprite: {size: 1, color: blue, order: 5}}
      - {name: c, position: [0, 2, 3], Sprite: {size: 1, color: red, order: 1}}
      - {name: d, position: [0, 2], Sprite: {size: 1, color: blue}}
      - {name: e, position: [4, 2, -1], Sprite: {size: 1, color: red}}
      - {name: f, position: [4, 2], Sprite: {size: 1, color: blue}}
      - {name: g, position: [0, -2], Sprite: {size: 1, color: black, materialColor: [1, 1, 1, 0]}}
    )");
    const Bitmap picture = DrawToBitmap();
    for (const float x : {-4.0f, 0.0f, 4.0f}) EXPECT_EQ(ColorAt(picture, {x, 2}), "FF0000FF") << x;
    EXPECT_EQ(ColorAt(picture, {0, -2}), "FBEFD9FF");
}

// A picture from outside is sized from its header before a byte of it is decoded.
TEST(Bitmap, APictureFromOutsideIsAPngOrAJpegOfASaneSize) {
    const support::TempFolder folder;
    const auto png = [&](int width, int height) {
        const std::string file = (folder / "picture.png").string();
        EXPECT_TRUE(Bitmap(width, height, Color::White()).SavePng(file));
        return ReadWholeFile(file).value();
    };
    std::string hugeJpeg = "\xFF\xD8\xFF\xC0";
    // The explicit length keeps the bytes after the leading zero; read as a plain C string, this
    // literal would end there and add nothing.
    hugeJpeg += std::string("\x00\x11\x08\x3E\x80\x3E\x80\x03", 8) + std::string(200, '\x01');
    // A JPEG's header before a drawing of another kind, which another of the library's decoders would take.
    const auto drawingAfterAJpegHeader = [](int width, int height) {
        return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x08\x00\x0C\x03", 12) +
               fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                           R"(<rect width="{0}" height="{1}"/></svg>)",
                           width, height);
    };
    std::string strayDrawing = "\xFF\xD8\xFF\xC0" + std::string(41, '\x01') + "<svg" + std::string(14, '\x01');
    strayDrawing += std::string("\xE6\x01\x01\x01\x01\x01\x01\x01\x01\x01\x00\x11\x08\x00\x08\x00\x0C\x2B", 18);
    // The limit holds for a side, not for the area: 4096x1 passes, while 4097x1 is refused
    // although it has far fewer pixels than many pictures within the limit.
    const std::pair<std::string, bool> pictures[] = {
        {png(40, 30), true},
        {png(4096, 1), true},
        {png(4097, 1), false},
        {png(1, 5000), false},
        {hugeJpeg, false},
        {drawingAfterAJpegHeader(12, 8), false},
        {drawingAfterAJpegHeader(8, 12), false},
        {strayDrawing, false},
        {"BM" + std::string(60, '\x10'), false},
        {"GIF89a" + std::string(40, '\x01'), false},
        {std::string(), false},
    };
    for (const auto& [bytes, readable] : pictures) {
        const auto bitmap = Bitmap::DecodeFromOutside(bytes);
        EXPECT_EQ(bitmap.has_value(), readable) << bytes.size() << " bytes";
    }
    EXPECT_EQ(Bitmap::DecodeFromOutside(png(40, 30))->width, 40);
}

TEST(Screen, AWindowOfAnotherShapeShowsTheGameInAFrameOfTheNearestOne) {
    support::Bench bench;
    Screen::SetAspectRange(4.0f / 3, 20.0f / 9);
    // A window inside the aspect range is filled. A squarer one keeps its width: 1000 / (4/3) is
    // 750, leaving bars of 125 below and above. A wider one keeps its height: 900 * 20/9 is 2000,
    // leaving 500 at each side.
    const std::pair<Vec2, Rect> windows[] = {
        {{1280, 720}, {{0, 0}, {1280, 720}}},
        {{1000, 1000}, {{0, 125}, {1000, 875}}},
        {{720, 1280}, {{0, 370}, {720, 910}}},
        {{3000, 900}, {{500, 0}, {2500, 900}}},
    };
    for (const auto& [window, frame] : windows) {
        Screen::SetResolution(RoundToInt(window.x), RoundToInt(window.y), false);
        EXPECT_EQ(Screen::FrameInWindow().min, frame.min) << window.x << "x" << window.y;
        EXPECT_EQ(Screen::Size(), frame.Size()) << window.x << "x" << window.y;
    }
}

TEST(Drawing, AHalfTurnMirrorsAPuppet) {
    support::Bench bench;
    const auto tavi = bench.Build("[{drawing: tavi}]");
    // Taken before the turn, because the bounds move with the puppet. Negating x gives the
    // mirrored point only while the puppet stands at x 0.
    const Vec2 onTail = tavi->FindInSubtree("tail")->Get<Sprite>()->WorldBounds().Center().XY();
    const Vec2 opposite(-onTail.x, onTail.y);
    EXPECT_EQ(ColorAt(DrawToBitmap(), opposite), "FBEFD9FF");
    tavi->SetEulerAngles({0, 180, 0});
    const Bitmap mirrored = DrawToBitmap();
    EXPECT_NE(ColorAt(mirrored, opposite), "FBEFD9FF");
    EXPECT_EQ(ColorAt(mirrored, onTail), "FBEFD9FF");
}

}  // namespace
