/*
 * Draws single frames of the full-screen transitions from `progress` and the effect's settings,
 * with no state kept between frames. The next scene is already on the screen, so most effects
 * paint the last picture over it and move, thin or cut that picture away. The fade and the squares
 * swap the two behind a colour, and the doorway renders the next scene itself because it has to
 * scale or split it. Bent and softened shapes go through `DrawGrid`, which asks a function for
 * each corner.
 */
#include "framework/transitions/effects.h"

#include "engine/render/painter.h"
#include "engine/script.h"

namespace Torvane {
namespace {

constexpr Rect WholeScreen{{0, 0}, {1, 1}};
constexpr Vec2 Middle{0.5f, 0.5f};

/// Shows the picture's point `source` at `position`.
Vertex Corner(Vec2 position, Vec2 source, Color color = {}) {
    // Sources beyond the picture are clamped and so repeat its edge. The height is turned over: a
    // source y of 0.25 reads the texture at 0.75.
    return {position, {Clamp01(source.x), 1 - Clamp01(source.y)}, color};
}

Color Faded(float alpha) {
    return Color::White().WithAlpha(Clamp01(alpha));
}

/// The same number from 0 to 1 for an index in every frame.
float Scatter(int index) {
    // A new generator is seeded on each call, so tiles and streaks don't flicker between frames. A
    // negative index wraps to a huge seed, apart from those of the small positive ones.
    return Generator(static_cast<std::uint64_t>(index)).Value();
}

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Draws a mesh whose corners `cornerAt` makes from an even grid over the unit square.
template <class F>
void DrawGrid(Painter& painter, Texture* texture, int columns, int rows, F cornerAt) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = static_cast<int>(vertices.size());
            const int above = here + columns + 1;
            vertices.push_back(cornerAt(Vec2(Share(column, columns), Share(row, rows))));
            if (row < rows && column < columns) {
                // Two triangles per cell; the last row and column only supply corners. With 2
                // columns, the first cell has `here` 0 and `above` 3, giving 0 1 3 and 1 4 3.
                indices.insert(indices.end(), {here, here + 1, above, here + 1, above + 1, above});
            }
        }
    }
    painter.Triangles(texture, vertices, indices);
}

template <class F>
void DrawWarped(Painter& painter, Texture* texture, F cornerAt) {
    // Warps are worked out at the corners alone and run straight between them, so a coarse grid
    // would show kinks.
    DrawGrid(painter, texture, 128, 72, cornerAt);
}

/// 0 in the middle of the screen and 1 in its corners, with circles kept round.
float Radius(const Painter& painter, Vec2 point) {
    // Measured in pixels: at 1920 by 1080 the middle of the right edge gives 960 / 1101.5, about
    // 0.87.
    return ((point - Middle) * painter.Size()).Length() / (painter.Size() / 2).Length();
}

std::shared_ptr<Texture> DrawCameras(Vec2 size) {
    auto texture = Texture::Target(RoundToInt(size.x), RoundToInt(size.y));
    Painter painter(texture.get());
    painter.Clear(Color::Black());
    for (const auto& camera : Camera::All()) {
        // A camera with its own target doesn't draw to the screen, so it has no place in this
        // picture.
        if (!camera->target) camera->Draw(painter);
    }
    return texture;
}

}  // namespace

void FadeEffect::Paint(Painter& painter, Texture& last, float progress) const {
    const float seconds = progress * TotalSeconds();
    const bool leaving = seconds < duration;
    if (leaving) painter.Quad(&last, WholeScreen, {});
    // With a duration of 0.5 and a delay of 0.2 the total is 1.2 s, and the cover is one half both
    // at 0.25 s and at 0.95 s. The last picture is dropped at 0.5 s, when the colour hides it.
    const float cover = InverseLerp(0, duration, leaving ? seconds : TotalSeconds() - seconds);
    painter.Quad(nullptr, WholeScreen, color.WithAlpha(cover));
}

void VerticalSlicesEffect::Paint(Painter& painter, Texture& last, float progress) const {
    for (int i = 0; i < divisions; ++i) {
        const Rect strip{{Share(i, divisions), 0}, {Share(i + 1, divisions), 1}};
        // The square makes a slow start: a quarter of the screen at half time, all of it at the
        // end.
        const Vec2 shift(0, (i % 2 == 0 ? progress : -progress) * progress);
        // The source stays the unshifted strip, so the picture travels with it.
        painter.Quad(&last, {strip.min + shift, strip.max + shift}, {}, strip);
    }
}

void TriangleSlicesEffect::Paint(Painter& painter, Texture& last, float progress) const {
    const auto wedge = [&](Vec2 a, Vec2 b, Vec2 c, float direction) {
        const Vec2 shift(direction * progress * progress, 0);
        painter.Triangles(&last, std::array{Corner(a + shift, a), Corner(b + shift, b), Corner(c + shift, c)},
                          std::array{0, 1, 2});
    };
    for (int i = 0; i < divisions; ++i) {
        const float bottom = Share(i, divisions);
        const float top = Share(i + 1, divisions);
        // The cut runs from the band's lower left to its upper right; the upper wedge leaves to
        // the left, the lower one to the right.
        wedge({0, bottom}, {1, top}, {0, top}, -1);
        wedge({0, bottom}, {1, bottom}, {1, top}, 1);
    }
}

void BlurEffect::Paint(Painter& painter, Texture& last, float progress) const {
    constexpr int Copies = 16;
    constexpr float GoldenAngle = 2.39996f;
    // The blur widens in the first half at full opacity, and the copies fade out in the second.
    const float radius = blurMax * Clamp01(progress * 2);
    const float opacity = Clamp01(2 - progress * 2);
    if (opacity == 0) return;
    for (int i = 1; i <= Copies; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // The y part is scaled by the aspect ratio to keep the disc of copies round in pixels; the
        // square root below spreads them evenly over its area.
        const Vec2 direction(std::cos(angle), std::sin(angle) * painter.Size().x / painter.Size().y);
        const Vec2 offset = direction * radius * std::sqrt(Share(i, Copies));
        // Later copies are thinner, so that all weigh the same in the end.
        const float alpha = opacity / Copies / (1 - opacity + opacity * Share(i, Copies));
        // At opacity 1 the alphas run 1, 1/2, 1/3 down to 1/16, leaving each copy a weight of
        // 1/16. At lower opacities the stack together covers exactly `opacity`.
        DrawGrid(painter, &last, 1, 1, [&](Vec2 point) { return Corner(point, point + offset, Faded(alpha)); });
    }
}

void SquaresEffect::Paint(Painter& painter, Texture& last, float progress) const {
    const bool leaving = progress < 0.5f;
    const float covered = 1 - std::abs(progress * 2 - 1);
    if (leaving) painter.Quad(&last, WholeScreen, {});
    const Vec2 tile(Share(1, columns), Share(1, rows));
    for (int i = 0; i < columns * rows; ++i) {
        // No tile starts later than 1 - `smoothness`, so each is opaque when `covered` reaches 1:
        // at 0.5 the latest gives (1 - 0.5) / 0.5 = 1. The second half uses other seeds for a new
        // order.
        const float turn = Scatter(leaving ? i : -1 - i) * (1 - smoothness);
        if (covered <= turn) continue;
        const float alpha = smoothness > 0 ? Clamp01((covered - turn) / smoothness) : 1;
        const Vec2 corner(Share(i % columns, columns), Share(i / columns, rows));
        painter.Quad(nullptr, {corner, corner + tile}, squareColor.WithAlpha(alpha));
    }
}

void RippleEffect::Paint(Painter& painter, Texture& last, float progress) const {
    constexpr float RadiansPerAmplitude = 0.025f;
    const float height = 0.025f * Clamp01(progress * 4);
    // The range runs backwards: full until 0.4, one half at 0.7, nothing at 1.
    const Color color = Faded(InverseLerp(1, 0.4f, progress));
    DrawWarped(painter, &last, [&](Vec2 point) {
        // An `amplitude` of 1000 puts 25 radians, about four rings, between middle and corner.
        // Subtracting the progress drives the crests outwards.
        const float wave = std::sin(Radius(painter, point) * amplitude * RadiansPerAmplitude - progress * speed);
        return Corner(point, point + (point - Middle).Normalized() * wave * height, color);
    });
}

void FishEyeEffect::Paint(Painter& painter, Texture& last, float progress) const {
    // Runs from -`size`, where even the middle is solid, to 1, where even the corners are clear.
    const float hole = progress * progress * (1 + size) - size;
    const auto drawPass = [&](Color channels, float separation) {
        const float bulge = std::sqrt(zoom) * progress;
        const float spread = 1 + separation * colorSeparation * progress * 0.03f;
        DrawWarped(painter, &last, [&](Vec2 point) {
            const float radius = Radius(painter, point);
            // Strongest in the middle and, but for `spread`, 1 in the corners, which therefore
            // stay in place.
            const float magnification = (1 + bulge * (1 - radius * radius)) * spread;
            const float alpha = InverseLerp(hole, hole + size, radius);
            return Corner(point, Middle + (point - Middle) / magnification, channels.WithAlpha(alpha));
        });
    };
    // Red is laid down with the black beneath it, and the other two are added, each through its own lens.
    drawPass({1, 0, 0}, 0);
    // The painter is left in this mode; `TransitionPlayer::Paint` sets it back.
    painter.blend = BlendMode::Add;
    drawPass({0, 1, 0}, 1);
    drawPass({0, 0, 1}, 2);
}

void DoorwayEffect::Paint(Painter& painter, Texture& last, float progress) const {
    const auto next = DrawCameras(painter.Size());
    Texture* doors = runInReverse ? next.get() : &last;
    Texture* behind = runInReverse ? &last : next.get();
    const float open = runInReverse ? 1 - progress : progress;

    painter.Quad(nullptr, WholeScreen, Color::Black());
    painter.Quad(behind, Rect::Around(Middle, Vec2(1, 1) / Lerp(depth, 1, open)), {});
    for (const float hinge : {0.0f, 1.0f}) {
        DrawGrid(painter, doors, 24, 4, [&](Vec2 point) {
            const float inwards = (0.5f - hinge) * point.x;
            const float tallness = Lerp(1, perspective, open * point.x);
            // Both doors have x = 1 at their inner edge. At `open` 0.5 the left one ends at 0.25
            // but still shows the picture up to 0.5, squeezed towards its hinge.
            return Corner({hinge + inwards * (1 - open), 0.5f + (point.y - 0.5f) * tallness},
                          {hinge + inwards, point.y});
        });
    }
}

void WindEffect::Paint(Painter& painter, Texture& last, float progress) const {
    const float bend = curved ? 0.4f : 0;
    for (int i = 0; i < verticalSegments; ++i) {
        const float bottom = Share(i, verticalSegments);
        const float top = Share(i + 1, verticalSegments);
        const float lag = size * Scatter(i) + bend * (1 - std::sin(bottom * Pi));
        // The way is long enough for the slowest strip: with `size` 0.3, no bend and a lag of 0.3
        // it ends at 1.6 - 0.3 = 1.3, so the soft span has just passed the right edge.
        const float solidFrom = progress * (1 + 2 * size + bend) - lag;
        const auto drawSpan = [&](float left, float right) {
            DrawGrid(painter, &last, 1, 1, [&](Vec2 corner) {
                // Clamping shrinks a span beyond the screen to no width, and the alpha below is
                // taken from the clamped place, so a cut span keeps its gradient.
                const Vec2 point(Clamp01(Lerp(left, right, corner.x)), Lerp(bottom, top, corner.y));
                return Corner(point, point, Faded(InverseLerp(solidFrom - size, solidFrom, point.x)));
            });
        };
        drawSpan(solidFrom - size, solidFrom);
        drawSpan(solidFrom, 1);
    }
}

}  // namespace Torvane
