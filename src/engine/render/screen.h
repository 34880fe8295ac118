#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {

/// The surface that the game is shown on. Screen points are pixels, counted from the lower left corner.
class Screen {
public:
    static Vec2 Size();
    static int Width() { return RoundToInt(Size().x); }
    static int Height() { return RoundToInt(Size().y); }
    static float Aspect() { return Size().x / Size().y; }
    /// The part that no notch or rounded corner hides: on a desktop, all of it.
    static Rect SafeArea() { return {{}, Size()}; }

    static bool IsFullScreen();
    static void SetResolution(int width, int height, bool fullScreen);

    /// Draws the game as it stands into a PNG file, at a multiple of the screen's size.
    static bool Capture(const std::string& file, int scale = 1);
};

}  // namespace engine
