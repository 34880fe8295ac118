/*
 * Plays through a widget template, layered canvases and the debug gui with simulated presses,
 * drags and keys, then checks screen rectangles, hit lists and pixels. WidgetPanel sets a
 * resolution, builds the template and steps once, so its tests begin with a laid-out panel; the
 * plain tests do their own setup around a local Bench. Input takes effect as the bench advances
 * frames, so checks on it follow a Play, Step or RunFor.
 */
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/controls.h"
#include "engine/ui/debug_gui.h"
#include "support/bench.h"

using namespace playtest;

namespace {

Rect BoxOf(std::string_view name) {
    return Find(name)->Get<Element>()->ScreenRect();
}

// Bitmap rows count from the top while screen points count from the bottom, so y is turned over:
// at a height of 720, a point at y 700 is read from row 20.
Color PixelAt(Vec2 screenPoint) {
    return DrawToBitmap().At(RoundToInt(screenPoint.x), Screen::Height() - RoundToInt(screenPoint.y));
}

class WidgetPanel : public testing::TestWithParam<int> {
protected:
    static constexpr int Height = 720;
    static constexpr float PixelsPerUnit = Height / 1080.0f;

    // Members are built before this body runs, so the bench is already there. The resolution goes
    // in before the template, and the step lays the panel out for it.
    WidgetPanel() {
        Screen::SetResolution(GetParam(), Height, false);
        Instantiate(LoadTemplate("WidgetPanel"));
        bench.Step();
    }

    void CountClicks(std::string_view name) {
        Find(name)->Get<Button>()->onClick += Unowned([this] { ++clicks; });
    }

    support::Bench bench;
    int clicks = 0;
};

// The height stays at 720, so PixelsPerUnit holds for the three widths while the aspect goes from
// 4:3 through 16:9 to 20:9.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, WidgetPanel, testing::Values(960, 1280, 1600),
                         testing::PrintToStringParamName());

TEST_P(WidgetPanel, IsLaidOutFromTheScreensEdges) {
    const Vec2 screen = Screen::Size();
    const float inset = 100 * PixelsPerUnit;
    EXPECT_CLOSE(BoxOf("Home").Center(), Vec2(inset, screen.y - inset), 0.01f);
    EXPECT_CLOSE(BoxOf("Skip").Center(), Vec2(screen.x - inset, inset), 0.01f);
    EXPECT_CLOSE(BoxOf("Panel").Center(), screen / 2, 0.01f);
    EXPECT_CLOSE(BoxOf("Title").Size(), Vec2(900, 110) * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(BoxOf("Second").min.x - BoxOf("First").max.x, 30 * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(BoxOf("List").max.y - BoxOf("Row1").max.y, 20 * PixelsPerUnit, 0.01f);

    // A point 10 pixels below the list's lower edge yet still inside Row4's own rectangle. The row
    // is cut off there, so neither the pointer nor the eye may find it.
    const Vec2 clipped(BoxOf("Row4").Center().x, BoxOf("List").min.y - 10);
    ASSERT_TRUE(BoxOf("Row4").Contains(clipped));
    EXPECT_EQ(Interface::ObjectsAt(clipped), std::vector{Find("Panel")});
    const Color before = PixelAt(clipped);
    bench.Snap(fmt::format("widgets_{}", GetParam()));
    Find("Row4")->Get<Image>()->color = Color::Black();
    EXPECT_EQ(PixelAt(clipped), before);
}

TEST_P(WidgetPanel, ButtonsClickOnlyWhenReleasedOnThemAndUnlocked) {
    CountClicks("Skip");
    CountClicks("Locked");
    bench.Play(Tap(Find("Locked")));
    bench.Play(Drag(Find("Skip"), Find("Panel")));
    bench.Play(Drag(Find("Panel"), Find("Skip")));
    EXPECT_EQ(clicks, 0);

    Press(ScreenPointOf(Find("Skip")));
    bench.RunFor(0.2);
    EXPECT_LT(Find("Skip")->Get<Button>()->Squash().y, 0.9f);
    Move(BoxOf("Skip").min + Vec2(2, 2));
    Release();
    bench.RunFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Find("Skip")->Get<Button>()->Squash(), Vec2(1, 1));

    // Taken before the tap on Home, which clears the panel away; afterwards Skip could no longer
    // be asked for its place.
    const Vec2 skip = ScreenPointOf(Find("Skip"));
    EXPECT_TRUE(Input::IsOverInterface(skip));
    bench.Play(Tap(Find("Home")));
    EXPECT_FALSE(Input::IsOverInterface(skip));
}

TEST_P(WidgetPanel, TogglesSlidersAndFieldsTakeTheirValues) {
    for (int tap = 0; tap < 2; ++tap) bench.Play(Tap(Find("Second")));
    EXPECT_TRUE(Find("Second")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("First")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("First/Tick")->Get<Image>()->IsEnabled());

    const Rect track = BoxOf("Volume");
    // The pointer ends three track heights up, so only its x may count, and 0.82 of the width
    // snaps to the step at 0.8, which is value 8.
    bench.Play(Drag(ScreenPointOf(Find("Knob")), track.min + track.Size() * Vec2(0.82f, 3)));
    EXPECT_EQ(Find("Volume")->Get<Slider>()->Value(), 8);
    EXPECT_CLOSE(BoxOf("Knob").Center(), track.min + track.Size() * Vec2(0.8f, 0.5f), 0.01f);

    std::vector<std::string> entered;
    Find("Name")->Get<InputField>()->onEndEdit += Unowned([&](const std::string& text) { entered.push_back(text); });
    bench.Play(Tap(Find("Name")));
    // Five letters go in and one Backspace follows, yet three remain, so one more must be dropped
    // on the way, as a limit of four would do: Тави, then Тав.
    Input::Send({.kind = InputEvent::Kind::Text, .text = "Тавия"});
    bench.Step();
    bench.Play(HitKey(Key::Backspace));
    bench.Play(HitKey(Key::Return));
    EXPECT_EQ(entered, std::vector<std::string>{"Тав"});
    EXPECT_EQ(Find("Typed")->Get<Label>()->text, "Тав");
}

TEST_P(WidgetPanel, ADragScrollsTheListInsteadOfClicking) {
    const auto list = Find("List")->Get<ScrollView>();
    CountClicks("Row4");
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-3f);
    // A drag that begins on a button scrolls and takes the click away from it. Position 1 is the
    // top of the list and falls as the rows move up.
    bench.Play(Drag(ScreenPointOf(Find("Row4")), ScreenPointOf(Find("Row4")) + Vec2(0, 100)));
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(list->NormalizedPosition().y, 0.8f);

    bench.Play(Drag(Find("List"), Find("Title")));
    bench.RunFor(2);
    EXPECT_NEAR(BoxOf("Rows").min.y, BoxOf("List").min.y, 0.1f);
    bench.Play(Tap(Find("Row4")));
    EXPECT_EQ(clicks, 1);

    bench.Play(Drag(Find("Handle"), Find("Title")));
    EXPECT_NEAR(BoxOf("Rows").max.y, BoxOf("List").max.y, 0.1f);
}

TEST(Interface, ScriptsKeepTheirPoseThroughResizingCloningAndReparenting) {
    support::Bench bench;
    const auto canvas = Instantiate(LoadTemplate("WidgetPanel"));
    const auto home = Find("Home");
    home->SetLocalPosition(home->LocalPosition() + Vec3(50, 0));
    home->SetLocalScale(Vec3::All(2));
    Screen::SetResolution(2400, 1080, false);
    bench.Step();
    // At a height of 1080 a unit is one pixel, so Home sits at 100 + 50 across and 1080 - 100 up:
    // the script's offset outlives the new layout.
    EXPECT_CLOSE(ScreenPointOf(home), Vec2(150, 980), 0.01f);
    EXPECT_CLOSE(BoxOf("Home").Size(), home->Get<Image>()->NaturalSize() * 2, 0.01f);

    const auto copy = Instantiate(home, canvas);
    home->SetParent(Find("Panel"));
    bench.Step();
    EXPECT_CLOSE(ScreenPointOf(copy), Vec2(150, 980), 0.01f);
    EXPECT_CLOSE(ScreenPointOf(home), Vec2(150, 980), 0.01f);

    copy->SetLocalScale({});
    EXPECT_FALSE(Input::IsOverInterface({20, 20}));
}

TEST(Interface, CanvasesStackForEyeAndPointerAlike) {
    support::Bench bench;
    // InView has the highest order but belongs to the camera, so it still lies beneath the other
    // two. The growing sizes leave a rim of each lower square showing, which the pixel check on
    // Blue needs.
    bench.Build(R"(
- {name: Top, Canvas: {order: 2}, children: [{name: Red, Element: {size: 100}, Image: {color: "#FF0000"}}]}
- {name: Low, Canvas: {order: 1}, children: [{name: Green, Element: {size: 200}, Image: {color: "#00FF00"}}]}
- name: InView
  Canvas: {space: Camera, order: 9}
  children: [{name: Blue, Element: {size: 300}, Image: {color: "#0000FF"}}]
)");
    Camera::Main()->Owner().MoveBy({30, 4});
    Camera::Main()->size = 2;
    bench.Step();
    const Vec2 middle = Screen::Size() / 2;
    EXPECT_EQ(Interface::ObjectsAt(middle), (std::vector{Find("Red"), Find("Green"), Find("Blue")}));
    EXPECT_EQ(PixelAt(middle), Color::Hex(0xFF0000));
    EXPECT_CLOSE(BoxOf("Blue").Size(), BoxOf("Red").Size() * 3, 0.01f);
    EXPECT_EQ(PixelAt(BoxOf("Blue").min + Vec2(3, 3)), Color::Hex(0x0000FF));

    const auto opacity = Find("Top")->Add<Opacity>();
    // Alpha hides Red from the eye alone; it goes on catching the pointer until blocksPointer is
    // cleared as well.
    opacity->alpha = 0;
    EXPECT_EQ(PixelAt(middle), Color::Hex(0x00FF00));
    EXPECT_EQ(Interface::ObjectsAt(middle).front(), Find("Red"));
    opacity->blocksPointer = false;
    EXPECT_EQ(Interface::ObjectsAt(middle).front(), Find("Green"));
}

TEST(DebugGui, WorksByPointerWithoutDrawingAndShieldsWhatIsBelow) {
    support::Bench bench;
    Instantiate(LoadTemplate("WidgetPanel"));
    int clicks = 0;
    float value = 0;
    Vec2 scroll;
    DebugGui::OnDraw() += Unowned([&](DebugGui& gui) {
        gui.fontSize = 24;
        // The label changes from frame to frame, so a press and its release have to be matched by
        // something other than the text.
        clicks += gui.Button(DebugGui::At(20, 20, 120, 100), std::to_string(Time::Frame()));
        value = gui.Slider(DebugGui::At(20, 140, 200, 40), value, 0, 1);
        gui.Box(DebugGui::At(20, 200, 200, 80), "FPS: <color=red>60</color> Кадры");
        gui.ScrollView(DebugGui::At(20, 300, 200, 200), scroll, {180, 900},
                       [&] { gui.Label(DebugGui::At(0, 150, 180, 700), "A long line that has to wrap"); });
    });
    bench.RunFor(0.1);
    const float top = Screen::Size().y;
    bench.Play(Tap(Find("Home")));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Find("Skip")) << "the button below was clicked too";
    // Gui rectangles count y from the top. The slider spans x 20 to 220 and y 140 to 180, so (120,
    // 160) is its middle and gives 0.5.
    bench.Play(TapAt({120, top - 160}));
    EXPECT_NEAR(value, 0.5f, 0.05f);

    Move({100, top - 400});
    bench.Step();
    Input::Send({InputEvent::Kind::Scroll, {0, -1}});
    bench.RunFor(0.1);
    EXPECT_GT(scroll.y, 0);
    bench.Snap("debug_gui");
}

}  // namespace
