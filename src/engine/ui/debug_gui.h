// The immediate-mode interface of the developer's tools, over everything else.
#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/color.h"

namespace engine {

/// Each call shows a widget for one frame. Rectangles are in pixels from the screen's *top* left corner.
///
///     void OnEnable() override { DebugGui::OnDraw() += {this, &FpsCounter::DrawGui}; }
///     void DrawGui(DebugGui& gui) { if (gui.Button(DebugGui::At(10, 10, 120, 40), "Reset")) Reset(); }
class DebugGui {
public:
    /// Raised once a frame after the late updates, also in a run that draws nothing.
    static Event<DebugGui&>& OnDraw();
    /// Whether a widget that takes the pointer lay at this screen point in the last frame.
    static bool Covers(Vec2 screenPoint);

    static constexpr Rect At(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

    /// Both hold for the widgets that follow, until the listener returns.
    float fontSize = 16;
    Color textColor;

    /// Wraps at the rectangle's width. Colour and size tags are left out.
    void Label(const Rect& rect, const std::string& text);
    /// A label on a dark ground.
    void Box(const Rect& rect, const std::string& text = {});
    /// True in the frame of a click.
    bool Button(const Rect& rect, const std::string& text);
    /// The value after the player's change.
    float Slider(const Rect& rect, float value, float min, float max);
    /// Inside `content`, rectangles count from the corner of the scrolled area. `scroll` is read and written.
    void ScrollView(const Rect& rect, Vec2& scroll, Vec2 contentSize, const std::function<void()>& content);
    /// The height of a label of that width.
    float TextHeight(const std::string& text, float width) const;
};

}  // namespace engine
