// The window and its graphics device. For the engine's own use.
#pragma once

#include <string>

#include "engine/render/screen.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Window {
public:
    /// Opens a window on the desktop. Throws when there is no display.
    static void Open(const std::string& title, const std::string& iconFile);
    /// With no window open, the first use opens one that nobody sees.
    static SDL_Renderer* Device();
    static SDL_Window* Handle();
    /// Differs for every window opened in this process; 0 while there is none.
    static int Session();

    /// Follows a change of the window's size.
    static void ReadSize();
    /// Pixels for each unit of the window system's coordinates: more than 1 on a high-density display.
    static float Density();
    static void Present();
    /// Waits until the device has drawn all that it was given.
    static void Finish();
};

}  // namespace engine
