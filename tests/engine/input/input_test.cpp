/*
 * Sends raw input events and checks what the polled state reports after each frame. Events that
 * arrive together are spread over frames where needed, so a quick press and release are both seen,
 * and one finger at a time acts as the pointer.
 */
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
    // Both events are already waiting, yet this frame shows only the press, at its own point; the
    // release has to wait for the next.
    bench.Step();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    bench.Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(Input, AKeyStrokeWithinOneFrameIsSeenGoingDownAndThenUpAndHeldKeysRepeatNothing) {
    support::Bench bench;
    const auto seen = [] {
        return std::tuple(Input::KeyPressed(Key::Escape), Input::KeyHeld(Key::Escape), Input::KeyReleased(Key::Escape));
    };
    Input::Send({.kind = Kind::KeyDown, .key = Key::Escape});
    Input::Send({.kind = Kind::KeyUp, .key = Key::Escape});
    bench.Step();
    // Down and held come together in the first frame, and up gets a frame to itself.
    EXPECT_EQ(seen(), std::tuple(true, true, false));
    bench.Step();
    EXPECT_EQ(seen(), std::tuple(false, false, true));
    bench.Step();
    EXPECT_EQ(seen(), std::tuple(false, false, false));

    Input::Send({.kind = Kind::KeyDown, .key = Key::Escape});
    bench.Step();
    // The key is still down, so a second down event changes nothing.
    Input::Send({.kind = Kind::KeyDown, .key = Key::Escape});
    bench.Step();
    EXPECT_EQ(seen(), std::tuple(false, true, false)) << "the system's repeat is no new press";
    EXPECT_FALSE(Input::KeyHeld(Key::Right));
    Input::Send({.kind = Kind::FocusLost});
    bench.Step();
    EXPECT_EQ(seen(), std::tuple(false, false, true)) << "a key held while the window lost focus is let go";
}

TEST(Input, ASecondFingerDoesNotStealButARestingPalmGivesWay) {
    support::Bench bench;
    // This finger stays down without moving for the whole test and plays the palm.
    Finger(Kind::Press, 1, {10, 10});
    Finger(Kind::Press, 2, {500, 500});
    Finger(Kind::Move, 2, {510, 500});
    Finger(Kind::Release, 2, {510, 500});
    bench.RunFor(2);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    // After two seconds of rest the first finger no longer keeps the pointer from a new one, which
    // was refused when it came at once.
    Finger(Kind::Press, 3, {300, 300});
    ASSERT_TRUE(bench.RunUntil(&Input::PointerPressed, 0.1));
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 300));

    bench.Engine().SetFocused(false);
    bench.Step();
    // Losing focus lets go of the pointer although no finger was lifted.
    EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace
