#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {

/// The surface that the game is shown on. Screen points are pixels, counted from the lower left corner.
///
/// A window of a shape that the game is not made for shows the picture in a frame of the nearest shape that it is,
/// with bands of the scene's colour beyond it: the screen is that frame.
class Screen {
public:
    static Vec2 Size();
    /// The narrowest and the widest shape, width over height; none by default.
    static void SetAspectRange(float narrowest, float widest);
    /// Where the frame lies in the window, in the window's pixels from its upper left corner.
    static Rect FrameInWindow();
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
