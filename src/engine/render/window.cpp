/*
 * Holds one `display` with the window, its renderer and its measured size, and works out from that
 * size where the picture goes. `Window::Open` makes a window for the desktop, while `Device` makes
 * a hidden one if nothing is open yet; both go through `Display::Open`. SDL's measurements enter
 * through `ReadSize`, and `Screen::FrameInWindow` cuts them down to the allowed range of shapes.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>

#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/picture_memory.h"

namespace engine {
namespace {

int openSession = 0;
// Never goes back, unlike `openSession`, so a later window gets a new number: 1 for the first, 2
// for the next.
int lastSession = 0;

struct Display {
    /// The window's drawable pixels.
    Vec2 size{1280, 720};
    // Width divided by height. With 0 and infinity neither test in `FrameInWindow` can be true, so
    // the frame fills the window.
    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
    float density = 1;
    bool fullScreen = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    void Open(const std::string& title, Uint32 flags) {
        KeepPicturesOnOneHeap();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                      RoundToInt(size.y), flags | SDL_WINDOW_OPENGL);
        }
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // A failed start of SDL or a failed window leaves `renderer` null too, so this one check
        // covers all three steps.
        if (!renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        openSession = ++lastSession;
    }

    ~Display() {
        openSession = 0;
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        // `SDL_Quit` ends all of SDL's subsystems, not just video, so it comes after the renderer
        // and the window are gone.
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    }
};
RunState<Display> display;

}  // namespace

void Window::Open(const std::string& title, const std::string& iconFile) {
    // The window is set up while hidden and shown once it is whole. Some of these calls put back the size and place
    // that the window was made with, which would undo a size that a user or a window manager gave it meanwhile.
    const Uint32 mode = display->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    display->Open(title, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    SDL_SetWindowMinimumSize(display->window, 320, 240);
    SDL_RenderSetVSync(display->renderer, 1);
    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(display->window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowWindow(display->window);
    // The desktop may have given another size than was asked for, and the density can be measured
    // only now.
    ReadSize();
}

SDL_Renderer* Window::Device() {
    if (!display->renderer) {
        // The override priority outranks the SDL_VIDEODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        display->Open({}, SDL_WINDOW_HIDDEN);
    }
    return display->renderer;
}

SDL_Window* Window::Handle() {
    return display->window;
}

int Window::Session() {
    return openSession;
}

void Window::ReadSize() {
    int width = 0, height = 0, units = 0;
    SDL_GetRendererOutputSize(display->renderer, &width, &height);
    SDL_GetWindowSize(display->window, &units, nullptr);
    // An empty measurement keeps the last good size and spares the division below a zero.
    if (width <= 0 || height <= 0 || units <= 0) return;
    display->size = {static_cast<float>(width), static_cast<float>(height)};
    display->density = display->size.x / static_cast<float>(units);
}

float Window::Density() {
    return display->density;
}

void Window::Present() {
    SDL_RenderPresent(Device());
}

void Window::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL flush its queue and wait for the result; the pixel itself is
    // not used.
    SDL_RenderReadPixels(Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Vec2 Screen::Size() {
    return FrameInWindow().Size();
}

void Screen::SetAspectRange(float narrowest, float widest) {
    display->narrowest = narrowest;
    display->widest = widest;
}

Rect Screen::FrameInWindow() {
    const Vec2 window = display->size;
    Vec2 frame = window;
    // Whole pixels, so that the picture stays sharp and the bands even.
    if (window.x < window.y * display->narrowest) frame.y = std::round(window.x / display->narrowest);
    if (window.x > window.y * display->widest) frame.x = std::round(window.y * display->widest);
    // A 1000 by 1000 window with a narrowest shape of 1.25 gets a frame 800 high, and so bands of
    // 100 above and below. An odd remainder is rounded down here: 5 spare pixels put the corner at
    // 2.
    const Vec2 corner((window.x - frame.x) / 2, (window.y - frame.y) / 2);
    const Vec2 whole(std::floor(corner.x), std::floor(corner.y));
    return {whole, whole + frame};
}

bool Screen::IsFullScreen() {
    return display->fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Before a window is open this is the size it will be made with. Afterwards `ReadSize`
    // replaces it with what the window really got.
    display->size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    display->fullScreen = fullScreen;
    if (!display->window) return;
    SDL_SetWindowFullscreen(display->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The size is in pixels but SDL takes window units: 2560 pixels at density 2 are 1280 units.
    const Vec2 units = display->size / display->density;
    if (!fullScreen) SDL_SetWindowSize(display->window, RoundToInt(units.x), RoundToInt(units.y));
    Window::ReadSize();
}

bool Screen::Capture(const std::string& file, int scale) {
    return DrawToBitmap(scale).SavePng(file);
}

}  // namespace engine
