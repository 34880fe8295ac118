/*
 * Turns a queue of input events into a state that holds still for one frame. `Send` only appends;
 * `Latch` clears what lasted one frame and then applies events in order until one has to wait.
 * That event and all behind it stay queued, so a quick press and release are spread over frames
 * instead of cancelling out. The query functions only read the latched state.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// A finger that has stayed this long within this share of the screen's height is taken for a resting palm.
constexpr double RestSeconds = 1.5;
// At a screen height of 720 this is a distance of 14.4.
constexpr float RestRadius = 0.02f;

using Keys = std::bitset<HighestEnumValue<Key> + 1>;

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<std::function<bool(Vec2)>> probes;

    Vec2 position;
    // Where the pointer stood when the last frame's events were done; `FirstTouch` measures its
    // delta from here.
    Vec2 lastPosition;
    Vec2 scroll;
    // The finger or mouse that is down now; empty while the pointer is up.
    std::optional<std::int64_t> finger;
    Vec2 restPosition;
    double restingSince = 0;
    bool pressed = false;
    bool released = false;

    // `held` lasts from frame to frame, while the other two are cleared by each `Latch`.
    Keys held, wentDown, wentUp;
    std::string typed;

    void MoveTo(Vec2 point) {
        position = point;
        // Small moves leave `restPosition` alone, so slow drift adds up: at a height of 720, two
        // moves of 10 the same way end the rest. A press starts a new rest wherever it lands.
        if (!pressed && Distance(point, restPosition) < RestRadius * Screen::Size().y) return;
        restPosition = point;
        restingSince = Time::RealNow();
    }

    void Lift() {
        // Lifting when nothing is down reports no release.
        released = released || finger;
        finger.reset();
    }

    /// False when the event has to wait for the next frame, so that this one's press or release is seen where it was.
    bool Apply(const InputEvent& event) {
        using enum InputEvent::Kind;
        const bool isPointer = event.kind == Press || event.kind == Move || event.kind == Release;
        // Press, move and release sent together take two frames: the press fills the first, the
        // other two fall into the second, and a further press waits for a third.
        if ((isPointer || event.kind == FocusLost) && (pressed || released)) return false;
        const auto key = static_cast<std::size_t>(event.key);
        switch (event.kind) {
            case Press:
                if (!finger) {
                    finger = event.finger;
                    pressed = true;
                    MoveTo(event.position);
                } else if (finger != event.finger && Time::RealNow() - restingSince > RestSeconds) {
                    Lift();
                    return false;
                }
                break;
            case Move:
                // With nothing down only the mouse moves the pointer, as in hovering.
                if (event.finger == finger.value_or(InputEvent::Mouse)) MoveTo(event.position);
                break;
            case Release:
                // An empty `finger` equals no number, so a stray release is ignored too.
                if (event.finger != finger) break;
                position = event.position;
                Lift();
                break;
            case KeyDown:
                if (wentUp[key]) return false;
                // A repeated key-down while the key is held counts as no new press, yet does not
                // wipe out one from this same frame.
                wentDown[key] = wentDown[key] || !held[key];
                held[key] = true;
                break;
            case KeyUp:
                if (wentDown[key]) return false;
                wentUp[key] = held[key];
                held[key] = false;
                break;
            case Text: typed += event.text; break;
            case Scroll: scroll += event.position; break;
            case FocusLost:
                Lift();
                // The key-ups may go to another window once focus is lost, so every held key is
                // released here.
                wentUp |= std::exchange(held, {});
                break;
        }
        return true;
    }
};
RunState<InputState> state;

}  // namespace

void Input::Latch() {
    InputState& input = *state;
    // Has to be copied before the events are applied, or the frame's delta would be zero.
    input.lastPosition = input.position;
    input.pressed = input.released = false;
    input.wentDown = input.wentUp = {};
    input.scroll = {};
    input.typed.clear();
    while (!input.queue.empty() && input.Apply(input.queue.front())) input.queue.pop_front();
}

void Input::Send(InputEvent event) {
    state->queue.push_back(std::move(event));
}

Vec2 Input::PointerPosition() {
    return state->position;
}

bool Input::PointerPressed() {
    return state->pressed;
}

bool Input::PointerHeld() {
    return state->finger.has_value();
}

bool Input::PointerReleased() {
    return state->released;
}

// The press is tested first, as the pointer is also held in that frame. The release comes before
// the held test, because `finger` is already empty by then.
std::optional<Touch> Input::FirstTouch() {
    if (PointerPressed()) return Touch{TouchPhase::Began, state->position};
    const Vec2 delta = state->position - state->lastPosition;
    if (PointerReleased()) return Touch{TouchPhase::Ended, state->position, delta};
    if (!PointerHeld()) return std::nullopt;
    return Touch{delta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved, state->position, delta};
}

Vec2 Input::Scroll() {
    return state->scroll;
}

bool Input::KeyPressed(Key key) {
    return state->wentDown[static_cast<std::size_t>(key)];
}

bool Input::KeyHeld(Key key) {
    return state->held[static_cast<std::size_t>(key)];
}

bool Input::KeyReleased(Key key) {
    return state->wentUp[static_cast<std::size_t>(key)];
}

const std::string& Input::TypedText() {
    return state->typed;
}

bool Input::IsOverInterface(Vec2 screenPoint) {
    return std::any_of(state->probes.begin(), state->probes.end(), [&](const auto& hits) { return hits(screenPoint); });
}

void Input::AddInterfaceProbe(std::function<bool(Vec2)> probe) {
    state->probes.push_back(std::move(probe));
}

}  // namespace engine
