/*
 * Checks how objects, the camera and interface elements are fitted to screens of various shapes.
 * The fixture sets a wide screen, and the tests build small scenes, step the bench and compare
 * positions or rectangles. Some components act while the scene is built and others at the next
 * step, so the moment of each check matters.
 */
#include "services/ui/screen_layout.h"

#include "engine/render/screen.h"
#include "engine/scene/registry.h"
#include "services/ui/get_screen.h"
#include "support/bench.h"

using namespace KUZ;
using namespace KUZ::Utility;

namespace {

class ScreenLayout : public testing::Test {
protected:
    ScreenLayout() {
        // The scenes below name these components in text, so they are registered before anything
        // is built. The bench, being a member, already exists at this point.
        Registry::Current().Add<Alignment, SmartAspectRatio, SafeAreaAlignment, SafeAreaContainer>();
        Screen::SetResolution(1200, 600, false);
    }

    support::Bench bench;
};

TEST_F(ScreenLayout, AlignsToTheViewOfAMovedCamera) {
    Camera::Main()->Owner().MoveBy({100, 0});
    Camera::Main()->background = Color::Hex(0x8FD6E8);
    // The screen is 2:1 and the view 10 units high, so it is 20 wide. With the camera at x = 100
    // the left edge is at 90.
    EXPECT_EQ(Vec2(GetScreen::left(), GetScreen::top()), Vec2(90, 5));
    EXPECT_EQ(Vec2(GetScreen::width(), GetScreen::height()), Vec2(20, 10));
    bench.Build(R"(
- {name: Left, position: [0, 2, 3], Sprite: {picture: ui/button_left}, Alignment: {hAlign: left, xOffset: 1, yOffset: 9}}
- {name: Half, Sprite: {picture: ui/button_ok}, Alignment: {relative: true, hAlign: left, xOffset: 0.5, yOffset: -0.5}}
- name: Late
  Sprite: {picture: ui/button_exit}
  SafeAreaAlignment: {awakeApply: false, hAlign: right, vAlign: top, xOffset: -1, yOffset: -1}
)");
    // The left edge plus 1 gives 91. Without a vertical alignment, y keeps its 2 and the offset of
    // 9 is not used.
    EXPECT_EQ(Find("Left")->Position(), Vec3(91, 2, 3));
    // Relative offsets are fractions of half the view, counted from its centre: 100 + 0.5 * 10 =
    // 105 and -0.5 * 5 = -2.5.
    EXPECT_EQ(Find("Half")->Position(), Vec3(105, -2.5f));
    EXPECT_EQ(Find("Late")->Position(), Vec3());
    bench.Step();
    EXPECT_EQ(Find("Late")->Position(), Vec3(109, 4));
    bench.Snap("alignment");

    const auto left = Find("Left")->Get<Alignment>();
    // Stores the place as a share of the view, to be applied after the size changes. From x = 91
    // that is -9 / 10, and with a half width of 20 it becomes 100 - 18 = 82. In y, 2 of 5 becomes
    // 4 of 10.
    left->GetRelativePosition();
    Camera::Main()->size = 10;
    left->SetAlignment();
    EXPECT_CLOSE(Find("Left")->Position(), Vec3(82, 4, 3), 1e-4f);
}

TEST_F(ScreenLayout, AdaptsTheCameraToTheClassOfTheScreen) {
    const struct {
        int width, height;
        // Sizes go by class and not by exact shape: 2400x1080 gets 5 * (16/9) / 2 = 4.444, though
        // its ratio is 2.22.
        float size;
    } cases[] = {{1920, 1080, 5},     {1366, 768, 5},      {2400, 1080, 4.444f},
                 {1280, 800, 5.556f}, {1024, 768, 5.714f}, {1280, 1024, 5}};
    for (const auto& [width, height, size] : cases) {
        Screen::SetResolution(width, height, false);
        const auto object = bench.Build("[{name: View, Camera: {}, SmartAspectRatio: {}}]");
        bench.Step();
        EXPECT_NEAR(object->Get<Camera>()->size, size, 1e-3f) << width << "x" << height;
        // The component removes itself once it has set the camera.
        EXPECT_FALSE(object->Get<SmartAspectRatio>());
    }
}

TEST_F(ScreenLayout, FitsAnElementToTheSafeArea) {
    bench.Build(
        "[{name: Canvas, Canvas: {}, children: [{name: Safe, Element: {}, Image: {}, SafeAreaContainer: {}}]}]");
    const auto safe = Find("Safe")->Get<Element>();
    EXPECT_CLOSE(safe->ScreenRect().Size(), Screen::Size(), 0.01f);

    // With these flags the area is applied across but not up and down: the left side moves to 90,
    // while 30 and 570 are ignored.
    SafeAreaContainer::Refresh({{90, 30}, {1200, 570}}, safe, false, true);
    bench.Step();
    EXPECT_CLOSE(safe->ScreenRect().min, Vec2(90, 0), 0.01f);
    EXPECT_CLOSE(safe->ScreenRect().max, Vec2(1200, 600), 0.01f);
    bench.Snap("safe_area");

    bench.Build("[{name: Bare, SafeAreaContainer: {}}]");
    bench.RunFor(0.1);
    // Without an Element there is nothing to fit, which is reported once and not at every frame.
    EXPECT_EQ(bench.TakeErrors().size(), 1);
}

TEST_F(ScreenLayout, CentresAPivotWithoutMovingTheRectangle) {
    bench.Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Fixed, scale: 2, Element: {pivot: 0, size: [100, 50]}}
    - {name: Stretched, Element: {anchor: TopEdge, pivot: 1, size: [-100, 50]}}
)");
    for (const auto& element : {Find("Fixed")->Get<Element>(), Find("Stretched")->Get<Element>()}) {
        const Rect before = element->ScreenRect();
        // Changing the pivot alone would shift the rectangle, so the position has to move to the
        // centre with it. The scaled and the stretched element test this where size and offsets
        // are not plain numbers.
        RectUtils::CenterPivot(element);
        EXPECT_CLOSE(element->ScreenRect().min, before.min, 0.01f);
        EXPECT_CLOSE(element->Owner().Position(), before.Center(), 0.01f);
    }
}

}  // namespace
