// Input anywhere on the screen, whatever lies under the pointer, the interface included.
#pragma once

#include "framework/input/input_checker.h"

namespace Torvane::InputManagement::Global {

template <class TGlobalInputChecker, class PCheckerParams>
class GlobalInputResponder : public InputResponder<TGlobalInputChecker, PCheckerParams> {};

/// Calls all its responders, even those switched off, and then the outside listeners.
template <class TCheckerType, class TParam>
class GlobalInputChecker : public InputChecker<TCheckerType, TParam> {
public:
    /// A listener of the start keeps the checker polling, but does not wake an idle one.
    Event<TParam> OnStartExternalSubscribers;
    Event<TParam> OnContinueExternalSubscribers;
    Event<TParam> OnFinishExternalSubscribers;

    /// Leaves each event one listener that does nothing.
    void CleanSubscription() override {
        InputChecker<TCheckerType, TParam>::CleanSubscription();
        for (auto* event :
             {&OnStartExternalSubscribers, &OnContinueExternalSubscribers, &OnFinishExternalSubscribers}) {
            event->Clear();
            *event += [] {};
        }
    }

    void InvokeStart(const TParam& param) { Tell(&Responder::OnStart, OnStartExternalSubscribers, param); }
    void InvokeContinue(const TParam& param) { Tell(&Responder::OnContinue, OnContinueExternalSubscribers, param); }
    void InvokeFinish(const TParam& param) { Tell(&Responder::OnFinish, OnFinishExternalSubscribers, param); }

protected:
    bool IsIdle() const override { return this->_subscribers.empty() && !OnStartExternalSubscribers; }

    bool WasPreviousReaction = false;

private:
    using Responder = InputResponder<TCheckerType, TParam>;

    void Tell(void (Responder::*call)(const TParam&), const Event<TParam>& external, const TParam& param) {
        for (const auto& responder : std::set(this->_subscribers)) {
            if (responder) (*responder.*call)(param);
        }
        external(param);
    }
};

/// Reports only touches whose press it has seen.
class Global_AnyPlayActions final : public GlobalInputChecker<Global_AnyPlayActions, Vec2> {
    void ReadControll() override;
};

/// Also takes a pointer that is already held for a start.
class Global_SwipingScreenWorldPos final : public GlobalInputChecker<Global_SwipingScreenWorldPos, Vec2> {
    void ReadControll() override;
};

/// Tells that the child is doing something with the screen, and where in the world.
class IsUserMakingAnyPlayActionsChecker final : public GlobalInputResponder<Global_AnyPlayActions, Vec2> {
public:
    Event<Vec2> UserPressedScreen;
    /// In every frame of a hold, moved or not.
    Event<Vec2> UserMoveFinger;
    Event<Vec2> UserDePressedScreen;
    /// With each of the three, ahead of their other listeners.
    Event<Vec2> SomethingHasHappen;

    void OnStart(const Vec2& point) override { UserPressedScreen(point); }
    void OnContinue(const Vec2& point) override { UserMoveFinger(point); }
    void OnFinish(const Vec2& point) override { UserDePressedScreen(point); }

private:
    void OnCreate() override;
};

/// Shows its object under the finger, and switches it off between touches.
class UserFingerFolower final : public GlobalInputResponder<Global_SwipingScreenWorldPos, Vec2> {
public:
    void OnStart(const Vec2& point) override;
    void OnContinue(const Vec2& point) override;
    void OnFinish(const Vec2& point) override;

private:
    Routine FadeAway();

    RoutineHandle _lastRoutine;
};

}  // namespace Torvane::InputManagement::Global
