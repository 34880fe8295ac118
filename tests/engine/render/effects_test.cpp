/*
 * Runs particles, lines, paint masks and visibility events in small scenes and checks them by
 * counts, bounds and single pixels. A Bench builds each scene from YAML and moves time on with
 * RunFor or Step, so the numbers expected follow from rates, lifetimes and positions in the
 * content. Where pixels are read, the camera background is first set to black so that uncovered
 * points are unmistakable.
 */
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/paint_mask.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/visibility.h"
#include "support/bench.h"

namespace {

// Flips y with the current screen height, not the bitmap's own, so the frame has to be drawn at
// the resolution still in force.
Color ColorAt(const Bitmap& frame, Vec2 worldPoint) {
    const Vec2 pixel = playtest::ScreenPointOf(worldPoint);
    return frame.At(RoundToInt(pixel.x), Screen::Height() - RoundToInt(pixel.y));
}

TEST(Particles, KeepTheirRateDriftWithTheForceAndLeaveTheGamesChanceAlone) {
    support::Bench bench;
    // A copy of the global generator as it stands before any emitter exists. If an emitter drew
    // even one number from the global one, the two would differ at the end.
    Generator untouched = Random::Global();
    const auto leaves = bench
                            .Build(R"(
- name: leaves
  position: [-5, 3]
  ParticleEmitter: {picture: delivery_pieces/heart, emissionRate: 20, lifetime: 2, prewarm: true, direction: 270,
                    speed: [1, 2], area: [3, 0], spin: [-90, 90], startSize: 0.5, colors: [red, yellow]}
- name: wow
  position: [4, 0]
  ParticleEmitter: {emissionRate: 0, burst: 30, playOnEnable: false, spread: 360, speed: [2, 5], endScale: 0.3}
)")
                            ->Get<ParticleEmitter>();
    const auto wow = Find("wow")->Get<ParticleEmitter>();
    // A steady emitter holds rate times lifetime, 20 * 2 = 40, and prewarm gives that count before
    // any time has passed.
    EXPECT_NEAR(leaves->ParticleCount(), 40, 2);
    EXPECT_EQ(wow->ParticleCount(), 0);

    leaves->force.x = 3;
    bench.RunFor(2);
    EXPECT_NEAR(leaves->ParticleCount(), 40, 2);
    EXPECT_GT(leaves->WorldBounds().max.x, -1);
    wow->Play();
    bench.RunFor(0.3);
    wow->Play();
    // Playing again adds a second burst of 30 and leaves the first alive.
    EXPECT_EQ(wow->ParticleCount(), 60);
    bench.RunFor(0.2);
    bench.Snap("particles");

    leaves->Stop();
    bench.RunFor(1);
    // One second after Stop only the leaves born in the last second before it are left, 20 * 1 of
    // them.
    EXPECT_NEAR(leaves->ParticleCount(), 20, 2);
    EXPECT_EQ(wow->ParticleCount(), 0);
    EXPECT_EQ(Random::Global().Next(), untouched.Next());
}

TEST(Lines, HaveRoundJointsFollowTheirObjectAndRepeatTheirPicture) {
    support::Bench bench;
    const auto dashes = bench
                            .Build(R"(
- {name: dashes, LineRenderer: {points: [[0, -3], [8, -3]], width: 0.3, textureScale: [4, 1]}}
- name: pen
  position: [-6, 0]
  LineRenderer: {points: [[0, 0], [0, 0], [2, 0], [2, 2], [2.5, 3], [3.2, 3.6], [4, 0]], worldSpace: false, width: 0.4,
                 startColor: red, endColor: red}
- {name: rope, LineRenderer: {points: [[2, 4], [2.2, 2], [3, 0]], picture: delivery_pieces/rope, upright: true, width: 0.15}}
)")
                            ->Get<LineRenderer>();
    Camera::Main()->background = Color::Black();
    Bitmap dash(16, 1, Color::White());
    for (int x = 8; x < 16; ++x) dash.Set(x, 0, Color::Clear());
    dashes->picture = Picture::Of(dash);
    bench.Snap("lines");

    const Bitmap frame = DrawToBitmap();
    EXPECT_EQ(ColorAt(frame, {-5, 0}), Color::Hex(0xFF0000));
    // The pen's corner is at (-4, 0) in the world. This point is 0.08 past the end of both
    // straight pieces, so only a joint covers it, and at about 0.11 from the corner it is within
    // the half width of 0.2.
    EXPECT_EQ(ColorAt(frame, {-3.92f, -0.08f}), Color::Hex(0xFF0000));
    EXPECT_EQ(ColorAt(frame, {-5, 0.3f}), Color::Black());
    // Four repeats over 8 units make each picture 2 units long, half white and half clear, so
    // whole units alternate and each is sampled at its middle.
    for (int unit = 0; unit < 8; ++unit) {
        EXPECT_EQ(ColorAt(frame, {static_cast<float>(unit) + 0.5f, -3}), unit % 2 ? Color::Black() : Color::White());
    }
}

TEST(Lines, OfTwoPointsBowThroughTheirBentMiddle) {
    support::Bench bench;
    const auto line = bench
                          .Build(
                              "- {name: rope, LineRenderer: {points: [[-4, -2], [4, -2]], width: 0.3, bend: [0, 1.5], "
                              "startColor: red, endColor: red}}")
                          ->Get<LineRenderer>();
    Camera::Main()->background = Color::Black();
    const Bitmap frame = DrawToBitmap();
    // The ends lie at y -2 and the bend lifts the middle by 1.5, so the curve passes through -0.5
    // and leaves the straight path bare.
    EXPECT_EQ(ColorAt(frame, {0, -0.5f}), Color::Hex(0xFF0000));
    EXPECT_EQ(ColorAt(frame, {0, -2}), Color::Black());
    EXPECT_EQ(ColorAt(frame, {-3.9f, -1.92f}), Color::Hex(0xFF0000));
    EXPECT_GT(line->WorldBounds().max.y, -0.5f);
    // The bow is worked out for drawing and bounds; the points given stay as they were.
    EXPECT_EQ(line->points.size(), 2u);
}

TEST(PaintMask, CountsEachCellOnceAndWipesThePictureWhereItWasPainted) {
    support::Bench bench;
    const auto dust = bench.Build("- {name: dust, MaskedSprite: {size: 6}}")->Get<MaskedSprite>();
    Camera::Main()->background = Color::Black();
    for (int i = 0; i < 2; ++i) dust->mask.Paint({{0, 0.5f}, {0.5f, 1}});
    // The brush fills an ellipse inside its rectangle: radius 0.25 in both directions gives Pi /
    // 16, about 0.196, where the full rectangle would be 0.25. Counting the second pass again
    // would double it.
    EXPECT_NEAR(dust->mask.PaintedShare(), Pi / 16, 0.01f);
    bench.Snap("mask");

    const Bitmap frame = DrawToBitmap();
    EXPECT_EQ(ColorAt(frame, {-1.5f, 1.5f}), Color::Black());
    EXPECT_EQ(ColorAt(frame, {-1.5f, -1.5f}), Color::White());
    // Reverses the mask's meaning, so the same painted cells now show the picture instead of
    // hiding it.
    dust->reveals = true;
    EXPECT_EQ(ColorAt(DrawToBitmap(), {-1.5f, 1.5f}), Color::White());
}

TEST(Visibility, IsToldOnceEachWayWithoutDrawing) {
    support::Bench bench;
    const auto watcher =
        bench.Build("- {name: spider, position: [-12, 0], Sprite: {size: 1}}")->Add<VisibilityWatcher>();
    std::string seen;
    watcher->BecameVisible += {watcher, [&] { seen += "in "; }};
    watcher->BecameInvisible += {watcher, [&] { seen += "out"; }};
    // Carries the spider from x -12 to 12, through the whole view. Starting out of sight must not
    // count as becoming invisible, or an "out" would come first.
    for (int i = 0; i < 24; ++i) {
        watcher->Owner().MoveBy({1, 0});
        bench.Step();
    }
    EXPECT_EQ(seen, "in out");
}

}  // namespace
