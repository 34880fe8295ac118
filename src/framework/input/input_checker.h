// How the pointer reaches scene code: a checker reads it, and tells responders when a gesture starts, goes on and ends.
#pragma once

#include <set>

#include "engine/script.h"

namespace Torvane::InputManagement {

/// "InputControllers/Global" of the active scene, which carries all checkers; made when it is missing.
Ref<SceneObject> FindOrCreateControlsContainer();
/// The pointer in the main camera's viewport.
Vec2 PointerViewportPoint();

template <class TInputChecker, class PCheckerParams>
class InputResponder;

/// A scene has at most one checker of each kind. It polls only while somebody listens.
template <class TInputChecker, class PCheckerParams>
class InputChecker : public Component {
public:
    using Responders = std::vector<Ref<InputResponder<TInputChecker, PCheckerParams>>>;

    /// Seconds between two readings; 0 is every frame.
    float CheckPeriod = 0;

    static Ref<SceneObject> ControllsContainer() { return *container; }

    static Ref<TInputChecker> Instance() {
        if (!*instance) {
            if (!*container) *container = FindOrCreateControlsContainer();
            *instance = (*container)->template Add<TInputChecker>();
        }
        return *instance;
    }

    virtual void AddSubscribers(const Responders& responders) {
        _subscribers.insert(responders.begin(), responders.end());
    }
    virtual void RemoveSubscribers(const Responders& responders) {
        for (const auto& responder : responders) _subscribers.erase(responder);
    }
    virtual void CleanSubscription() { _subscribers.clear(); }

protected:
    void OnEnable() override { Start(CheckControll()); }
    void OnDisable() override { StopAllRoutines(); }

    virtual Routine CheckControll() {
        for (;;) {
            if (IsIdle()) SetEnabled(false);
            // One failing listener must not leave the child without input for the rest of the scene.
            Guarded([this] { ReadControll(); });
            if (CheckPeriod == 0) {
                co_await NextFrame();
            } else {
                co_await Seconds(CheckPeriod);
            }
        }
    }
    virtual void ReadControll() = 0;
    virtual bool IsIdle() const { return _subscribers.empty(); }

    std::set<typename Responders::value_type> _subscribers;

private:
    static inline RunState<Ref<SceneObject>> container;
    static inline RunState<Ref<TInputChecker>> instance;
};

/// Registered with its checker from its creation to its destruction, enabled or not.
template <class TInputChecker, class PCheckerParams>
class InputResponder : public Component {
public:
    Ref<TInputChecker> Checker;

    virtual void OnStart(const PCheckerParams& param) = 0;
    virtual void OnContinue(const PCheckerParams& param) = 0;
    virtual void OnFinish(const PCheckerParams& param) = 0;

protected:
    using Component::OnStart;

    void OnCreate() override {
        Checker = TInputChecker::Instance();
        Checker->AddSubscribers({this});
        Checker->SetEnabled(true);
    }
    void OnDestroy() override {
        if (Checker) Checker->RemoveSubscribers({this});
    }
};

}  // namespace Torvane::InputManagement
