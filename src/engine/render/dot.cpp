/*
 * Computes a soft white disc on the first call and returns the stored picture on later ones.
 */
#include "engine/render/dot.h"

#include "engine/render/bitmap.h"

namespace engine {

const Picture& DotPicture() {
    static RunState<Picture> dot;
    if (*dot) return *dot;
    constexpr int Pixels = 32;
    constexpr float Radius = Pixels / 2.0f;
    constexpr float EdgePixels = 3;
    Bitmap bitmap(Pixels, Pixels);
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            const float away = std::hypot(static_cast<float>(x) + 0.5f - Radius, static_cast<float>(y) + 0.5f - Radius);
            // The ramp reaches 1 at 12.5 pixels from the middle and 0 at 15.5, half a pixel inside
            // the bitmap's edge.
            bitmap.Set(x, y, Color::White().WithAlpha((Radius - 0.5f - away) / EdgePixels));
        }
    }
    return *dot = Picture::Of(std::move(bitmap), Pixels);
}

}  // namespace engine
