/*
 * Turns a scripted player's gestures into input events, and finds the screen points to aim them
 * at. `Press` and `Move` record where the pointer is; `Release` and `MoveTo` carry on from that
 * record, so gestures can be chained without passing positions along. The longer gestures are
 * built from these three with pauses in real time between them, which gives the game a chance to
 * see each step.
 */
#include "playtest/driver/hand.h"

#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"

namespace playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr float TapSeconds = 0.08f;

/// Where the last event sent has left the pointer; the game sees that a frame later.
RunState<Vec2> pointer;

// Prefers the collider, as that is what a touch hits. Without one it takes the middle of all
// pictures together: two that span x = 1 to 3 and 5 to 9 give 5. Without pictures either, the
// object's own position has to do.
Vec3 MiddleOf(SceneObject& object) {
    if (const auto collider = object.Get<Collider>()) return collider->WorldBounds().Center();
    std::optional<Bounds> all;
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // Starts from the first picture, as an empty box would wrongly pull in the origin.
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    return all ? all->Center() : object.Position();
}

}  // namespace

Vec2 ScreenPointOf(Ref<SceneObject> object) {
    if (const auto element = object->Get<Element>()) return element->ScreenRect().Center();
    return ScreenPointOf(MiddleOf(*object));
}

Vec2 ScreenPointOf(Vec3 worldPoint) {
    return Camera::Main()->WorldToScreen(worldPoint).XY();
}

bool IsOnScreen(Vec2 screenPoint, float margin) {
    // The height counts for both directions: at 1920 by 1080, a margin of 0.1 keeps 108 from the
    // sides too.
    const Vec2 inset = Vec2(1, 1) * (margin * Screen::Size().y);
    return Rect{inset, Screen::Size() - inset}.Contains(screenPoint);
}

bool IsInSight(Ref<SceneObject> object, float margin) {
    return object && object->IsActive() && IsOnScreen(ScreenPointOf(object), margin);
}

void Press(Vec2 screenPoint) {
    // A refused press sends nothing and leaves the pointer where it was.
    if (!IsOnScreen(screenPoint))
        return Log::Error("A press at {}, {} is off the screen", screenPoint.x, screenPoint.y);
    Input::Send({Kind::Press, *pointer = screenPoint});
}

void Move(Vec2 screenPoint) {
    *pointer = {std::clamp(screenPoint.x, 0.0f, Screen::Size().x), std::clamp(screenPoint.y, 0.0f, Screen::Size().y)};
    Input::Send({Kind::Move, *pointer});
}

void Release() {
    Input::Send({Kind::Release, *pointer});
}

Routine TapAt(Vec2 screenPoint) {
    Press(screenPoint);
    co_await RealSeconds(TapSeconds);
    Release();
    // Keeps a following tap from running into this one.
    co_await RealSeconds(TapSeconds);
}

// Aims once, at the start, and does not follow an object that moves.
Routine Tap(Ref<SceneObject> object) {
    co_await TapAt(ScreenPointOf(object));
}

Routine MoveTo(Vec2 screenPoint, float seconds) {
    const Vec2 from = *pointer;
    // Runs on real time, so a change in game speed does not alter the stroke. With `seconds` at 0
    // the loop is skipped and nothing is divided by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        Move(Lerp(from, screenPoint, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the end, so this last move lands exactly on the target.
    Move(screenPoint);
    co_await NextFrame();
}

Routine Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    co_await RealSeconds(TapSeconds);
    co_await MoveTo(to, seconds);
    co_await RealSeconds(TapSeconds);
    Release();
    co_await RealSeconds(TapSeconds);
}

Routine Drag(Ref<SceneObject> from, Ref<SceneObject> to, float seconds) {
    // Both ends are worked out before the press, so the target is where it was then, even if it
    // moves during the drag.
    co_await Drag(ScreenPointOf(from), ScreenPointOf(to), seconds);
}

Routine HitKey(Key key) {
    Input::Send({.kind = Kind::KeyDown, .key = key});
    co_await RealSeconds(TapSeconds);
    Input::Send({.kind = Kind::KeyUp, .key = key});
    co_await NextFrame();
}

}  // namespace playtest
