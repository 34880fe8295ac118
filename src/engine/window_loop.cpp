/*
 * Runs the engine in an SDL window. Each pass of the loop hands the waiting SDL events on as
 * engine input or window changes, ticks the engine by the time gone by, presents the picture and
 * sleeps until the next frame is due. While the window is hidden or the app is in the background
 * there are no ticks, and the loop waits for events instead. It ends when the application quits or
 * a signal has set askedToEnd, both looked at once in each pass.
 */
#include "engine/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/render/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

constexpr std::chrono::nanoseconds ShortestFrame(1'000'000'000 / 60);
// A limit on the wait while asleep, since a signal only sets a flag and may bring no event: the
// flag is seen after about a quarter of a second.
constexpr int SleepMilliseconds = 250;

// Written from a signal handler, which may do little more than set a variable of this type.
volatile std::sig_atomic_t askedToEnd = 0;

// Goes by the symbol first, so that letters follow the user's keyboard layout, and by the key's
// place only when the symbol is not known here.
Key ToKey(SDL_Scancode code, SDL_Keycode symbol) {
    // Counts on Key listing its letters, digits and function keys in unbroken order: SDLK_c is 2
    // past SDLK_a and gives the second key after A.
    const auto after = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (symbol >= SDLK_a && symbol <= SDLK_z) return after(Key::A, symbol - SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return after(Key::Digit0, symbol - SDLK_0);
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return after(Key::F1, symbol - SDLK_F1);
    // Several keys may share one meaning: a phone's back button acts as Escape, and left and right
    // modifiers are not told apart.
    static constexpr std::pair<SDL_Keycode, Key> Others[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt},
        {SDLK_PLUS, Key::Plus},     {SDLK_KP_PLUS, Key::Plus},
        {SDLK_MINUS, Key::Minus},   {SDLK_KP_MINUS, Key::Minus},
        {SDLK_EQUALS, Key::Equals}, {SDLK_BACKQUOTE, Key::BackQuote},
    };
    for (const auto& [known, key] : Others) {
        if (known == symbol) return key;
    }
    // On a keyboard set to another alphabet, letters go by their place.
    return code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z ? after(Key::A, code - SDL_SCANCODE_A) : Key::None;
}

/// From the window's pixels, counted from its upper left corner, to the screen's.
Vec2 InFrame(Vec2 windowPixel) {
    const Rect frame = Screen::FrameInWindow();
    // Turns y over, as the screen counts upwards. In a frame from y 100 to 700, a pixel at 700
    // becomes 0 and one at 100 becomes 600.
    return {windowPixel.x - frame.min.x, frame.max.y - windowPixel.y};
}

Vec2 MousePoint(int x, int y) {
    // SDL gives the mouse in window units, which on a dense display are larger than pixels: at a
    // density of 2, 100 becomes pixel 200.
    return InFrame(Vec2(static_cast<float>(x), static_cast<float>(y)) * Window::Density());
}

void SendFinger(Kind kind, const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    const Rect frame = Screen::FrameInWindow();
    // SDL gives touches as fractions of the window, so its size is needed. A frame from 100 to 700
    // has a band of 100 on either side, and 700 + 100 gives the window's 800.
    const Vec2 window = frame.max + frame.min;  // the bands on either side are alike
    Input::Send({.kind = kind, .position = InFrame(Vec2(touch.x, touch.y) * window), .finger = touch.fingerId});
}

// Only the left button acts as a pointer with a position. The right and middle ones go out as
// keys, and further buttons are dropped.
void SendButton(const SDL_MouseButtonEvent& button) {
    const bool down = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT) {
        Input::Send({down ? Kind::Press : Kind::Release, MousePoint(button.x, button.y)});
    } else if (button.button == SDL_BUTTON_RIGHT) {
        Input::Send({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = Key::SecondaryButton});
    } else if (button.button == SDL_BUTTON_MIDDLE) {
        Input::Send({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = Key::MiddleButton});
    }
}

class WindowLoop {
public:
    explicit WindowLoop(Engine& engine) : _engine(engine) {}

    void Run() {
        // Set one frame back so that the first tick gets about 1/60 of a second and not almost
        // nothing.
        auto last = Clock::now() - ShortestFrame;
        auto due = Clock::now();
        while (!Application::IsQuitting() && !askedToEnd) {
            SDL_Event event;
            // The wait takes its event off the queue, so it must be handled here; the polling
            // below gets only the rest.
            if (_asleep && SDL_WaitEventTimeout(&event, SleepMilliseconds)) Handle(event);
            while (SDL_PollEvent(&event)) Handle(event);
            const auto now = Clock::now();
            // The exchange moves last on even in a pass that doesn't tick. The first tick after
            // waking thus covers the latest wait and not all the time asleep.
            const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
            if (_asleep) continue;

            _engine.Tick(elapsed.count(), &DrawFrame);
            Window::Present();
            // Counting from the previous due time keeps small oversleeps from adding up. After a
            // stall of half a second, due is set to one frame before now, so the loop catches up
            // by a single frame and not by thirty.
            due = std::max(due + ShortestFrame, Clock::now() - ShortestFrame);
            std::this_thread::sleep_until(due);
        }
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: SetAsleep(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetAsleep(false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: SendButton(event.button); break;
            case SDL_MOUSEMOTION: Input::Send({Kind::Move, MousePoint(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL: Input::Send({Kind::Scroll, {event.wheel.preciseX, event.wheel.preciseY}}); break;
            case SDL_FINGERDOWN: SendFinger(Kind::Press, event.tfinger); break;
            case SDL_FINGERMOTION: SendFinger(Kind::Move, event.tfinger); break;
            case SDL_FINGERUP: SendFinger(Kind::Release, event.tfinger); break;
            case SDL_TEXTINPUT: Input::Send({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys without a counterpart are dropped. The repeats SDL sends while a key is
                // held go out as further KeyDown events.
                if (const Key key = ToKey(event.key.keysym.scancode, event.key.keysym.sym); key != Key::None) {
                    Input::Send({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = key});
                }
                break;
            default: break;
        }
    }

    void Handle(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Window::ReadSize(); break;
            // Losing the focus doesn't put the loop to sleep: a window that is still visible goes
            // on being ticked and drawn.
            case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetAsleep(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetAsleep(false); break;
            default: break;
        }
    }

    // Keeps the loop, the engine's pause and the sound in step; setting _asleep alone would leave
    // the other two running.
    void SetAsleep(bool asleep) {
        _asleep = asleep;
        _engine.SetPaused(asleep);
        AudioListener::Suspend(asleep);
    }

    Engine& _engine;
    bool _asleep = false;
};

}  // namespace

void PlayInWindow(Engine& engine, const std::string& title, const std::string& iconFile, const std::string& scene) {
    // Installed before anything is opened, so a signal during a slow start is remembered and ends
    // the loop before its first pass.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });
    // Otherwise SDL would send mouse events for each touch as well, and a finger would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Window::Open(title, iconFile);
    Device::UseRealSystem();
    AudioListener::UseSpeakers();
    engine.Start(scene);
    WindowLoop(engine).Run();
}

void ShowMessage(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
