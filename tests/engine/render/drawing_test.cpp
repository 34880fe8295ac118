#include "engine/render/drawing.h"

#include "support/bench.h"

namespace {

std::string ColorAt(const Bitmap& picture, Vec2 worldPoint) {
    const Vec2 pixel = playtest::ScreenPointOf(Vec3(worldPoint));
    return picture.At(RoundToInt(pixel.x), picture.height - RoundToInt(pixel.y)).ToHex();
}

TEST(Drawing, SortsByLayerThenOrderThenDepthAndMultipliesTheAlphas) {
    support::Bench bench;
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

TEST(Drawing, AHalfTurnMirrorsAPuppet) {
    support::Bench bench;
    const auto tavi = bench.Build("[{drawing: tavi}]");
    const Vec2 onTail = tavi->FindInSubtree("tail")->Get<Sprite>()->WorldBounds().Center().XY();
    const Vec2 opposite(-onTail.x, onTail.y);
    EXPECT_EQ(ColorAt(DrawToBitmap(), opposite), "FBEFD9FF");
    tavi->SetEulerAngles({0, 180, 0});
    const Bitmap mirrored = DrawToBitmap();
    EXPECT_NE(ColorAt(mirrored, opposite), "FBEFD9FF");
    EXPECT_EQ(ColorAt(mirrored, onTail), "FBEFD9FF");
}

}  // namespace
