#include "support/bench.h"

namespace {

using Kind = InputEvent::Kind;

void Finger(Kind kind, int finger, Vec2 point) {
    Input::Send({.kind = kind, .position = point, .finger = finger});
}

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    support::Bench bench;
    Finger(Kind::Press, 1, {10, 10});
    Finger(Kind::Release, 1, {20, 20});
    bench.Step();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    bench.Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(Input, ASecondFingerDoesNotStealButARestingPalmGivesWay) {
    support::Bench bench;
    Finger(Kind::Press, 1, {10, 10});
    Finger(Kind::Press, 2, {500, 500});
    Finger(Kind::Move, 2, {510, 500});
    Finger(Kind::Release, 2, {510, 500});
    bench.RunFor(2);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Finger(Kind::Press, 3, {300, 300});
    ASSERT_TRUE(bench.RunUntil(&Input::PointerPressed, 0.1));
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 300));

    bench.Engine().SetFocused(false);
    bench.Step();
    EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace
