// The pointer and the keys, as they stand for one whole frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Backspace, Delete, Tab, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, Shift, Control, Alt, Plus, Minus, Equals, BackQuote,
    /// The mouse's other buttons.
    MiddleButton, SecondaryButton,
};
// clang-format on
template <>
inline constexpr int HighestEnumValue<Key> = static_cast<int>(Key::SecondaryButton);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

/// One thing that the player did. All input, real or scripted, is a list of these.
struct InputEvent {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text, Scroll, FocusLost };
    static constexpr std::int64_t Mouse = -1;

    Kind kind;
    /// A screen point; for `Scroll`, the wheel's steps.
    Vec2 position;
    Key key = Key::None;
    std::string text;
    std::int64_t finger = Mouse;
};

/// There is one pointer: the mouse, or the finger that is playing. Other fingers are ignored, except that a finger
/// which has lain still for a while (a resting palm) gives way to a new one.
class Input {
public:
    static Vec2 PointerPosition();
    /// Went down in this frame.
    static bool PointerPressed();
    /// Is down, from the frame of the press until just before that of the release.
    static bool PointerHeld();
    static bool PointerReleased();
    /// From the frame of the press to that of the release.
    static std::optional<Touch> FirstTouch();
    static int TouchCount() { return FirstTouch() ? 1 : 0; }
    static Vec2 Scroll();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// UTF-8.
    static const std::string& TypedText();

    /// Whether an interface element lies at a screen point, and so keeps taps from the world.
    static bool IsOverInterface(Vec2 screenPoint);
    static bool IsPointerOverInterface() { return IsOverInterface(PointerPosition()); }
    static void AddInterfaceProbe(std::function<bool(Vec2)> probe);

    /// Takes effect at the start of the next frame. A press and its release never fall into the same frame.
    static void Send(InputEvent event);

private:
    friend class Engine;
    static void Latch();
};

}  // namespace engine
