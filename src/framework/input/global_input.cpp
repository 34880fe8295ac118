/*
 * Turns the raw pointer state into start, continue and finish calls for touches anywhere on the
 * screen. Both checkers keep `WasPreviousReaction` between readings: one sets it on a press, the
 * other copies the held state into it. The world points go to the responders, which relay them as
 * events or move and fade an object under the finger.
 */
#include "framework/input/global_input.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "extenders/fades.h"

namespace Torvane::InputManagement::Global {
namespace {

constexpr float MarkerFadeSeconds = 0.3f;

void LogCall(std::string_view call, const Component& component) {
    Log::Info("<color=blue>{}: {}</color>", call, component.Owner().name);
}

}  // namespace

void Global_AnyPlayActions::ReadControll() {
    if (!Input::PointerHeld()) {
        if (Input::PointerReleased() && std::exchange(WasPreviousReaction, false))
            InvokeFinish(PointerWorldPoint().XY());
    } else if (WasPreviousReaction) {
        InvokeContinue(PointerWorldPoint().XY());
    } else if (Input::PointerPressed()) {
        // Set before the call, so that a listener that throws does not cost the rest of the touch
        // its continue and finish.
        WasPreviousReaction = true;
        InvokeStart(PointerWorldPoint().XY());
    }
}

void Global_SwipingScreenWorldPos::ReadControll() {
    const bool held = Input::PointerHeld();
    // Stored before a listener runs: if a start throws, the next reading continues the touch
    // instead of starting it again.
    const bool wasHeld = std::exchange(WasPreviousReaction, held);
    if (held && wasHeld) {
        InvokeContinue(PointerWorldPoint().XY());
        LogCall("InvokeContinue", *this);
    } else if (held) {
        InvokeStart(PointerWorldPoint().XY());
        LogCall("InvokeStart", *this);
    } else if (wasHeld) {
        InvokeFinish(PointerWorldPoint().XY());
        LogCall("InvokeFinish", *this);
    }
}

void IsUserMakingAnyPlayActionsChecker::OnCreate() {
    GlobalInputResponder::OnCreate();
    for (auto* event : {&UserPressedScreen, &UserMoveFinger, &UserDePressedScreen}) {
        *event += {this, [this](Vec2 point) { SomethingHasHappen(point); }};
    }
}

void UserFingerFolower::OnStart(const Vec2& point) {
    LogCall("OnStart", *this);
    Owner().SetActive(true);
    Owner().SetPosition(point);
    // A fade-out still running would end by switching the object off: touched again 0.1 s after a
    // release, it would vanish 0.2 s into the new touch.
    _lastRoutine.Stop();
    _lastRoutine = Start(Extenders::TransparentOverSeconds(Owner(), 1, MarkerFadeSeconds));
}

void UserFingerFolower::OnContinue(const Vec2& point) {
    LogCall("OnContinue", *this);
    // Covers an object that was switched off in mid-touch.
    if (!Owner().IsActiveSelf()) OnStart(point);
    Owner().SetPosition(point);
}

void UserFingerFolower::OnFinish(const Vec2& point) {
    LogCall("OnFinish", *this);
    Owner().SetPosition(point);
    _lastRoutine.Stop();
    _lastRoutine = Start(FadeAway());
}

Routine UserFingerFolower::FadeAway() {
    co_await Extenders::TransparentOverSeconds(Owner(), 0, MarkerFadeSeconds);
    Owner().SetActive(false);
}

}  // namespace Torvane::InputManagement::Global
