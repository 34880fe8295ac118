/*
 * Draws debugging widgets with Dear ImGui and feeds them the engine's input. In the layout phase
 * the backend runs the listeners of OnDraw inside one window as large as the screen; in the debug
 * overlay it hands the resulting triangles to the painter. Widgets that take the pointer record
 * their rectangles during that run, and Covers looks a point up among them. Widget rectangles
 * count downwards from the top, while the engine's screen counts upwards, so points are flipped
 * wherever the two meet.
 */
#include "engine/ui/debug_gui.h"

#include <imgui.h>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Must rise: FontFor takes the first that is large enough, and falls back on the last.
constexpr float BakedFontSizes[] = {16, 26, 48};
constexpr Color BoxColor{0, 0, 0, 0.65f};
constexpr float BoxPadding = 4;

ImVec2 ToGui(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromGui(ImVec2 v) {
    return {v.x, v.y};
}

ImVec4 ToGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Between screen points and points from the top, either way.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: on a screen 600 high, 100 becomes 500 and 500 becomes 100.
    return {point.x, Screen::Size().y - point.y};
}

class Backend final : public Object {
public:
    Backend() : _context(ImGui::CreateContext()) {
        // Keeps ImGui from writing its settings file.
        ImGui::GetIO().IniFilename = nullptr;
        // Without padding, a widget at 0, 0 sits right in the corner of its window or scroll area.
        ImGui::GetStyle().WindowPadding = {};
        ImGui::GetStyle().WindowBorderSize = 0;
        ImGui::GetStyle().FrameRounding = 4;
        ImGui::GetStyle().Colors[ImGuiCol_Button].w = 0.85f;
        ImGui::GetStyle().Colors[ImGuiCol_ChildBg] = ToGui(BoxColor);
        BakeFonts();
        OnPhase(Phase::Layout) += {this, &Backend::RunFrame};
        OnOverlay(Overlay::Debug) += {this, &Backend::Paint};
        Input::AddInterfaceProbe(&DebugGui::Covers);
    }
    ~Backend() override { ImGui::DestroyContext(_context); }

    Event<DebugGui&> listeners;
    /// Of the widgets that take the pointer.
    std::vector<Rect> covered;

private:
    void BakeFonts() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        const std::string file = Application::FontFolder() + "/DejaVuSans.ttf";
        ImFontConfig config;
        config.OversampleH = 1;
        for (const float size : BakedFontSizes) {
            // This range holds the basic Latin characters as well as the Cyrillic ones.
            atlas.AddFontFromFileTTF(file.c_str(), size, &config, atlas.GetGlyphRangesCyrillic());
        }
        unsigned char* pixels = nullptr;
        Bitmap bitmap;
        atlas.GetTexDataAsRGBA32(&pixels, &bitmap.width, &bitmap.height);
        // The atlas keeps ownership of its pixels, so they are copied, at four bytes each. The
        // wide type keeps the product from overflowing an int.
        bitmap.rgba.assign(pixels, pixels + std::ptrdiff_t{4} * bitmap.width * bitmap.height);
        _atlas = Texture::FromBitmap(std::move(bitmap));
    }

    void RunFrame() {
        // Cleared before the early return; otherwise the rectangles of the last run would go on
        // covering the screen once no listener is left.
        covered.clear();
        // Tells Paint whether there is fresh draw data; without listeners the old data would be
        // painted again.
        _hasFrame = bool(listeners);
        if (!_hasFrame) return;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToGui(Screen::Size());
        // ImGui demands a time step above 0, which a frame without elapsed time would not give.
        io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
        io.MousePos = ToGui(Flipped(Input::PointerPosition()));
        io.MouseDown[0] = Input::PointerHeld();
        io.MouseWheel = Input::Scroll().y;

        ImGui::NewFrame();
        ImGui::SetNextWindowPos({});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoScrollWithMouse);
        for (const auto& listener : listeners.Listeners()) {
            // A new one for each listener, so a font size or colour set by one does not carry over
            // to the next.
            DebugGui gui;
            Guarded([&] { listener(gui); });
        }
        ImGui::End();
        ImGui::Render();
    }

    void Paint(Painter& painter) const {
        if (!_hasFrame) return;
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            std::vector<Vertex> vertices;
            for (const ImDrawVert& vertex : list->VtxBuffer) {
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                vertices.push_back(
                    {Flipped(FromGui(vertex.pos)), FromGui(vertex.uv), {color.x, color.y, color.z, color.w}});
            }
            for (const ImDrawCmd& command : list->CmdBuffer) {
                const ImVec4 clip = command.ClipRect;
                // ImGui gives left, top, right, bottom. Flipping swaps top and bottom, so w
                // supplies the lower corner: 10, 20, 110, 70 on a screen 600 high becomes 10, 530
                // to 110, 580.
                painter.SetClip(
                    Bounds::Of({Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})}, painter.transform).XY());
                const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
                // The indices count from the start of the list's vertices, so every command is
                // given all of them.
                painter.Triangles(_atlas.get(), vertices, std::vector<int>(first, first + command.ElemCount));
            }
        }
    }

    ImGuiContext* _context;
    std::shared_ptr<Texture> _atlas;
    bool _hasFrame = false;
};
RunState<Backend> backend;

/// The smallest baked font that need not be enlarged.
ImFont* FontFor(float size) {
    const auto& fonts = ImGui::GetIO().Fonts->Fonts;
    // Size 20 takes the font of 26 and shrinks it; size 60 finds none and enlarges the one of 48.
    const auto found = std::ranges::find_if(fonts, [size](const ImFont* font) { return font->FontSize >= size; });
    return found != fonts.end() ? *found : fonts.back();
}

/// Sets the place, identity and style of the next widget, for as long as it lives.
class Widget {
public:
    Widget(const DebugGui& gui, const Rect& rect) : _font(FontFor(gui.fontSize)) {
        ImGui::SetCursorPos(ToGui(rect.min));
        // Read back from ImGui, because inside a scroll area the place on screen differs from the
        // given rectangle.
        const Vec2 corner = FromGui(ImGui::GetCursorScreenPos());
        onScreen = {corner, corner + rect.Size()};
        // Known by its place, as a caption may change between press and release.
        ImGui::PushID(RoundToInt(rect.min.x) * 8191 + RoundToInt(rect.min.y));
        // Has to precede PushFont, which works out the current text size from the scale. Size 20
        // on the font of 26 gives about 0.77.
        _font->Scale = std::max(gui.fontSize, 1.0f) / _font->FontSize;
        ImGui::PushFont(_font);
        ImGui::PushStyleColor(ImGuiCol_Text, ToGui(gui.textColor));
    }
    // A copy would pop the same entries from ImGui's stacks a second time.
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    // Undoes each push of the constructor. The fonts are shared by the widgets, so the scale is
    // put back as well.
    ~Widget() {
        ImGui::PopStyleColor();
        _font->Scale = 1;
        ImGui::PopFont();
        ImGui::PopID();
    }

    void TakePointer() const { backend->covered.push_back(onScreen); }

    Rect onScreen;

private:
    ImFont* _font;
};

}  // namespace

Event<DebugGui&>& DebugGui::OnDraw() {
    return backend->listeners;
}

// The rectangles are those of the latest layout run, so a question asked before this frame's
// layout is answered from the frame before.
bool DebugGui::Covers(Vec2 screenPoint) {
    return backend.Exists() &&
           std::ranges::any_of(backend->covered, [&](const Rect& rect) { return rect.Contains(Flipped(screenPoint)); });
}

void DebugGui::Label(const Rect& rect, const std::string& text) {
    const Widget widget(*this, rect);
    // Goes straight to the draw list and creates no ImGui item, so a label does not catch the
    // pointer. Text wraps at the rectangle's width.
    ImGui::GetWindowDrawList()->AddText(FontFor(fontSize), fontSize, ToGui(widget.onScreen.min),
                                        ImGui::GetColorU32(ImGuiCol_Text), StripTags(text).c_str(), nullptr,
                                        rect.Size().x);
}

void DebugGui::Box(const Rect& rect, const std::string& text) {
    // The temporary widget ends with this statement, so its font and identity are popped before
    // Label pushes its own.
    const Rect ground = Widget(*this, rect).onScreen;
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(ground.min), ToGui(ground.max), ImGui::GetColorU32(ToGui(BoxColor)),
                                              BoxPadding);
    // Leaves 4 points on every side: a box of 100 by 40 gives its text 92 by 32.
    Label(Rect::Around(rect.Center(), rect.Size() - Vec2(2, 2) * BoxPadding), text);
}

// True in the frame in which the button is clicked. The size is raised to at least 1 by 1 when
// there is no caption, as ImGui refuses an invisible button of size 0.
bool DebugGui::Button(const Rect& rect, const std::string& text) {
    const Widget widget(*this, rect);
    widget.TakePointer();
    // Without a caption it is only a place to tap.
    if (text.empty())
        return ImGui::InvisibleButton("button", {std::max(rect.Size().x, 1.0f), std::max(rect.Size().y, 1.0f)});
    // ImGui takes the identity only from `###` onwards, so a changing caption does not break a
    // press.
    return ImGui::Button((text + "###button").c_str(), ToGui(rect.Size()));
}

float DebugGui::Slider(const Rect& rect, float value, float min, float max) {
    const Widget widget(*this, rect);
    widget.TakePointer();
    // ImGui makes a slider as high as its text plus twice this padding: 40 high with a font of 20
    // needs 10. A rectangle lower than the text gets 0.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, std::max(0.0f, (rect.Size().y - fontSize) / 2)});
    ImGui::SetNextItemWidth(rect.Size().x);
    // Shows two decimals, but the flag keeps the value itself from being rounded to them.
    ImGui::SliderFloat("###slider", &value, min, max, "%.2f", ImGuiSliderFlags_NoRoundToFormat);
    ImGui::PopStyleVar();
    return value;
}

void DebugGui::ScrollView(const Rect& rect, Vec2& scroll, Vec2 contentSize, const std::function<void()>& content) {
    const Widget widget(*this, rect);
    widget.TakePointer();
    // Applies to the next window begun, so it must stand directly before BeginChild.
    ImGui::SetNextWindowContentSize(ToGui(contentSize));
    ImGui::BeginChild("scroll", ToGui(rect.Size()));
    // The caller's position counts only when the caller has changed it; else the wheel's and the bar's would be undone.
    ImGuiStorage& kept = *ImGui::GetStateStorage();
    // The storage is the child window's own and holds what the caller was last given. After the
    // wheel has moved from 0 to 30, a caller still at 0 receives 30; if it then sets 0 itself,
    // that differs from the kept 30 and is applied.
    if (scroll == Vec2(kept.GetFloat('x'), kept.GetFloat('y'))) {
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    } else {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    kept.SetFloat('x', scroll.x);
    kept.SetFloat('y', scroll.y);
    // Runs between begin and end, so widgets inside are placed relative to the scrolled content.
    Guarded(content);
    ImGui::EndChild();
}

float DebugGui::TextHeight(const std::string& text, float width) const {
    // Strips tags and wraps just as Label does, so the height fits a label of the same width and
    // font size.
    return FontFor(fontSize)->CalcTextSizeA(fontSize, FLT_MAX, width, StripTags(text).c_str()).y;
}

}  // namespace engine
