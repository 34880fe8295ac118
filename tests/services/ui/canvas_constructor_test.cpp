/*
 * Assembles a window from the builder's static helpers, with a button, toggle, input field and
 * scrolling view, and then operates it by simulated taps, text and a drag. One test covers both
 * the layout and the callbacks.
 */
#include "services/ui/canvas_constructor.h"

#include "support/bench.h"

using namespace playtest;
using Builder = KUZ::CanvasConstructor;

namespace {

TEST(CanvasConstructor, BuildsAPanelThatWorksByPointer) {
    support::Bench bench;
    Camera::Main()->background = Color::Hex(0x8FD6E8);
    const Builder window("Window", Builder::CreateCanvas("Tools"));
    const auto column = Builder::AddObject("Column", window.baseObject, {{0.2f, 0.1f}, {0.8f, 0.9f}});
    const auto rows = Builder::AddVertical(column);
    rows->SetAnchor(Anchor::Fill);

    int clicks = 0;
    std::vector<bool> changes;
    const auto row = Builder::AddHorizontal(rows);
    const auto button = Builder::AddButton(row, "Enter", Unowned([&] { ++clicks; }));
    const auto toggle = Builder::AddToggle(row, "Music", true,
                                           Unowned([&](Builder::ChangeToggle&, bool on) { changes.push_back(on); }));
    const auto field = Builder::AddInputField(rows);
    field->digitsOnly = true;
    const auto view = Builder::AddRectView(rows, 500);
    Builder::AddText(view->content, {0, 0.5f}, {1, 1})->text = "Version: <b>1.0</b>";
    bench.Step();
    const Element& flag = toggle->targetGraphic->GetElement();
    // The toggle starts on, with its graphic left of the centre. The tap turns it off, and the
    // graphic must then lie to the right.
    EXPECT_LT(flag.ScreenRect().Center().x, ScreenPointOf(toggle).x);

    bench.Play(Tap(button));
    bench.Play(Tap(toggle));
    bench.Play(Tap(field));
    // The field takes digits only, so the "a" is dropped and "12" remains.
    Input::Send({.kind = InputEvent::Kind::Text, .text = "1a2"});
    bench.Step();
    bench.Snap("canvas_constructor");
    bench.Play(Drag(ScreenPointOf(view), ScreenPointOf(view) + Vec2(100, 400)));

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, std::vector{false});
    EXPECT_GT(flag.ScreenRect().Center().x, ScreenPointOf(toggle).x);
    EXPECT_EQ(field->text, "12");
    // After the long drag the content's minimum corner meets the view's. The 100 sideways leave no
    // shift.
    EXPECT_CLOSE(view->content->ScreenRect().min, view->Get<Element>()->ScreenRect().min, 0.1f);
}

}  // namespace
