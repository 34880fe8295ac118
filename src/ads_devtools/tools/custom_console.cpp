/*
 * Collects log records and shows them as one long text in a panel built from code. While enabled
 * it listens to the log; each record that passes Filter goes into _logs, and its formatted form
 * into _builder, which is then copied to the label. _logs keeps repeats as well, so that the text
 * can be built anew when collapsing is switched. SetUp must have made the canvas before the button
 * of DrawGui can show or hide it.
 */
#include "ads_devtools/tools/custom_console.h"

#include "ads_devtools/characters.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/controls.h"

namespace Torvane::Debuging {
namespace {

// Both limits count characters, not bytes. Cutting a large piece at once keeps the trimming rare:
// a text of 14200 characters drops to 9200 and has room for many more messages.
constexpr int LongestText = 14000;
constexpr int TrimmedAtOnce = 5000;

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};
// Offsets from the parent's lower left and upper right corners, so this leaves 30 units free on
// every side: a parent of 743 by 464 gives 683 by 404.
constexpr Rect Inset{{30, 30}, {-30, -30}};
constexpr float TrackShade = 100.0f / 255;

// Offsets are measured from the anchors. Where both anchors are the same point, the offsets alone
// set the size: {-50, -30} to {15, -5} is 65 wide and 25 high.
Ref<SceneObject> AddElement(Ref<SceneObject> parent, std::string name, const Rect& anchors, const Rect& offsets = {},
                            Vec2 pivot = {0.5f, 0.5f}) {
    const auto element = CustomConsole::CreateChild(parent, std::move(name))->Add<Element>();
    element->anchorMin = anchors.min;
    element->anchorMax = anchors.max;
    element->pivot = pivot;
    element->SetOffsets(offsets);
    return element;
}

Ref<Label> AddLabel(Ref<SceneObject> object, std::string text, Align align, Color color) {
    const auto label = object->Add<Label>();
    label->text = std::move(text);
    label->font = Font::Regular;
    label->fontSize = 14;
    label->align = align;
    label->color = color;
    label->wrap = false;
    return label;
}

// The handle must come from AddElement, because the scrollbar takes its Element.
void AddScrollbar(Ref<ScrollView> view, Ref<SceneObject> track, Ref<SceneObject> handle) {
    track->Add<Image>()->SetAlpha(TrackShade);
    handle->Add<Image>()->color = {TrackShade, TrackShade, TrackShade, 1};
    const auto scrollbar = track->Add<Scrollbar>();
    scrollbar->view = view;
    scrollbar->handle = handle->Get<Element>();
    scrollbar->autoHide = false;
}

}  // namespace

void CustomConsole::Describe(Schema& schema) {
    schema.Field("Show", &CustomConsole::Show);
    schema.Field("Filter", &CustomConsole::Filter);
}

Ref<SceneObject> CustomConsole::CreateChild(Ref<SceneObject> parent, std::string childName) {
    return CreateObject(std::move(childName), parent);
}

void CustomConsole::SetUp() {
    _canvasContainer = CreateChild(Owner(), "Canvas");
    const auto canvas = _canvasContainer->Add<Canvas>();
    canvas->order = 10000;
    canvas->scaling = CanvasScaling::Expand;
    canvas->referenceSize = {743, 464};
    canvas->Fit();

    const auto panel = AddElement(_canvasContainer, "Panel", Whole, Inset, TopLeft);
    BuildView(panel);
    BuildControls(panel);
    // The tree is built even when Show is false, so the label gathers text while hidden and
    // showing it later is a mere switch.
    _canvasContainer->SetActive(Show);
}

void CustomConsole::BuildView(Ref<SceneObject> panel) {
    const auto frame = AddElement(panel, "Scroll View", Whole, Inset);
    frame->Add<Image>()->SetAlpha(55.0f / 255);
    const auto viewport = AddElement(frame, "Viewport", Whole, {{0, 0}, {-2, -3}});
    viewport->Add<Clip>();
    viewport->Add<Image>()->color = Color::Clear();

    // Starts as a point in the top left corner. The layout group then fits it to the label, and
    // the pivot makes it grow to the right and downwards.
    const auto content = AddElement(viewport, "Content", {TopLeft, TopLeft}, {}, TopLeft);
    const auto group = content->Add<LayoutGroup>();
    group->flow = Flow::Column;
    group->padding = 3;
    group->align = Align::TopLeft;
    group->fitContent = true;
    _textUi = AddLabel(CreateChild(content, "Text"), {}, Align::TopLeft, Color::Black());

    const auto view = viewport->Add<ScrollView>();
    // Needed because the label does not wrap: a long line runs on past the viewport.
    view->horizontal = true;
    view->elasticity = 0.1f;

    // In both bars the handle's offsets undo those of its area but for a rim of 1 unit. Here the
    // upper corner is 20 - 21 = -1 and -17 + 16 = -1, so a change to one pair needs the same
    // change in the other.
    auto track = AddElement(frame, "Scrollbar Horizontal", {{0, 0}, {1, 0}}, {{0, 0}, {0, 20}}, TopRight);
    auto area = AddElement(track, "Sliding Area Horizontal", Whole, {{0, 0}, {20, -17}});
    AddScrollbar(view, track, AddElement(area, "Handle Horizontal", Whole, {{1, 1}, {-21, 16}}));

    track = AddElement(frame, "Scrollbar Vertical", {{1, 0}, {1, 1}}, {{0, 0}, {20, 0}}, TopRight);
    area = AddElement(track, "Scrollbar VertSliding Area Verticalical", Whole, {{10, 10}, {10, 10}});
    AddScrollbar(view, track, AddElement(area, "Handle Vertical", Whole, {{-9, -9}, {-11, -11}}));
}

void CustomConsole::BuildControls(Ref<SceneObject> panel) {
    const auto clear = AddElement(panel, "ClearButton", {{0.8f, 1}, {0.8f, 1}}, {{-50, -30}, {15, -5}}, TopLeft);
    clear->Add<Image>()->color = Color::Black().WithAlpha(115.0f / 255);
    clear->Add<Button>()->onClick += {this, &CustomConsole::ClearLog};
    AddLabel(CreateChild(clear, "Text"), "ClearLog", Align::Center, Color::White());

    const auto row = AddElement(panel, "CollapseTogle", {{0.95f, 1}, {0.95f, 1}}, {{-50, -30}, {105, -6.5f}}, TopLeft);
    const auto box = AddElement(row, "Background", {TopLeft, TopLeft}, {{0, -20}, {20, 0}}, TopLeft);
    const auto toggle = row->Add<Toggle>();
    toggle->targetGraphic = box->Add<Image>();
    toggle->mark = AddElement(box, "Checkmark", {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{-5, -5}, {5, 5}})->Add<Image>();
    toggle->mark->color = Color::Black();
    // Shows the current state without raising onChanged, so building the panel does not count as a
    // choice by the user.
    toggle->SetOnSilently(_collapse);
    toggle->onChanged += {this, &CustomConsole::SetCollapse};
    const auto caption = AddElement(row, "Lable", Whole, {{23, 2}, {5, 1}});
    AddLabel(caption, "Collapse", Align::Left, Color::Black())->blocksPointer = true;
}

void CustomConsole::OnEnable() {
    DeveloperTool::OnEnable();
    engine::Log::Written += {this, &CustomConsole::OnWritten};
}

// Records written while the console is disabled are missed; they are not caught up on when it is
// enabled again.
void CustomConsole::OnDisable() {
    DeveloperTool::OnDisable();
    engine::Log::Written -= {this, &CustomConsole::OnWritten};
}

void CustomConsole::DrawGui(DebugGui& gui) {
    // Multiplies before dividing, as this is whole-number arithmetic: a height of 720 gives 16560
    // / 630 = 26, while dividing first would give 23.
    const int fontSize = Screen::Height() * 23 / 630;
    gui.fontSize = static_cast<float>(fontSize);
    if (!gui.Button(ScreenShare(0.4f, 0.01f, 0.1f, 0.06f), "Console")) return;
    Show = !Show;
    _canvasContainer->SetActive(Show);
}

void CustomConsole::SetCollapse(bool collapse) {
    // Setting the value it already has does not rebuild the text.
    if (std::exchange(_collapse, collapse) != collapse) HandleCollapseChange();
}

void CustomConsole::HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type) {
    if (std::ranges::count(Filter, type) == 0) return;
    // Must be worked out before the push, after which the last entry would be this very message.
    // Only the text is compared, not the kind or the stack trace. Filtered records leave no mark,
    // so a dropped one between two equal messages does not part them.
    const bool isRepeat = !_logs.empty() && _logs.back().Message == message;
    _logs.push_back({message, stackTrace, type});
    if (!_collapse || !isRepeat) AddToBuilder(_logs.back());
    // The character count is turned into bytes first, so the cut never falls inside a multi-byte
    // character such as 【.
    if (KUZ::CharacterCount(_builder) > LongestText) _builder.erase(0, KUZ::BytesOfCharacters(_builder, TrimmedAtOnce));
    if (_textUi) _textUi->text = _builder;
}

// Applies the rule of HandleLog to the whole list: A, A, B, A becomes A, B, A when collapsed, and
// all four return when not. Entries trimmed from the text earlier come back too, since _logs is
// not trimmed.
void CustomConsole::HandleCollapseChange() {
    _builder.clear();
    for (std::size_t i = 0; i < _logs.size(); ++i) {
        if (!_collapse || i == 0 || _logs[i].Message != _logs[i - 1].Message) AddToBuilder(_logs[i]);
    }
}

void CustomConsole::AddToBuilder(const Log& logItem) {
    const auto add = [&](const char* label, const char* end) {
        // The closing tag comes before the stack trace, so only the label and the message are
        // coloured.
        _builder += fmt::format("{}\n{}{}\n{}\n", label, logItem.Message, end, logItem.StackTrace);
    };
    switch (logItem.Type) {
        case LogLevel::Error: return add("【ERROR】: ", "");
        case LogLevel::Assert: return add("【ASSERT】: ", "");
        case LogLevel::Warning: return add("<color=yellow>【WARNING】: ", "</color>");
        case LogLevel::Info: return add("【LOG】: ", "");
        case LogLevel::Exception: return add("<color=red>【EXCEPTION】: ", "</color>");
    }
}

// All three go together. A _builder left full would bring the old text back with the next message,
// and a full _logs would do so when collapsing is switched.
void CustomConsole::ClearLog() {
    _builder.clear();
    _textUi->text.clear();
    _logs.clear();
}

}  // namespace Torvane::Debuging
