// Input that belongs to the object under the pointer: taps, drags and rubs.
#pragma once

#include "engine/physics/physics.h"
#include "framework/input/input_checker.h"

namespace Torvane::InputManagement::Local {

struct LocalInputParam {
    Ref<SceneObject> Object;
    /// The pointer, in the world.
    Vec3 Position;
};

/// Gives its object a box collider unless it has a collider already.
template <class TLocalInputChecker, class PCheckerParams>
class LocalInputResponder : public InputResponder<TLocalInputChecker, PCheckerParams> {
protected:
    void OnCreate() override {
        InputResponder<TLocalInputChecker, PCheckerParams>::OnCreate();
        if (!this->template Get<Collider>()) this->Owner().template Add<BoxCollider>();
    }
};

template <class TLocalInputChecker, class PControllParams>
class LocalInputChecker : public InputChecker<TLocalInputChecker, PControllParams> {
public:
    using LocalResponder = LocalInputResponder<TLocalInputChecker, PControllParams>;

    /// The one being served, if any.
    Ref<LocalResponder> Responder;

    /// Looks at the first collider under the pointer only, and finds no disabled responder.
    bool TryGetResponderByCollider(Ref<LocalResponder>& responder) const {
        const auto collider = Physics::FirstAt(PointerWorldPoint().XY());
        responder = collider ? collider->template Get<LocalResponder>() : nullptr;
        if (responder && !responder->IsEnabled()) responder = nullptr;
        return bool(responder);
    }
};

/// Sends only a start: when the pointer is released close to where it was pressed, neither on the interface.
class Tap_Selecting final : public LocalInputChecker<Tap_Selecting, LocalInputParam> {
public:
    static bool IsScreenPositionOverUI(Vec2 screenPosition);

private:
    void ReadControll() override;

    std::optional<Vec2> _mouseDownPos;
};

/// Serves the pressed responder until the release, wherever the pointer goes.
class Swipe_DragAndDrop final : public LocalInputChecker<Swipe_DragAndDrop, LocalInputParam> {
    void ReadControll() override;

    Ref<SceneObject> _draggedObject;
};

/// Serves the pressed responder until the release, or until the pointer leaves its object.
class Swipe_ScrubingCollider final : public LocalInputChecker<Swipe_ScrubingCollider, LocalInputParam> {
    void ReadControll() override;
    void Finish();

    Ref<SceneObject> _clampedObject;
};

/// Makes its object tappable, for as long as it is enabled.
class SelectableBehaviour : public LocalInputResponder<Tap_Selecting, LocalInputParam> {
public:
    SelectableBehaviour();

    Event<const LocalInputParam&> Selected;

    /// Raises `Selected` as if the object had been tapped at its own position.
    void SimulateSelecting() { Selected({Owner(), Owner().Position()}); }

    void OnStart(const LocalInputParam& param) override { Selected(param); }
    void OnContinue(const LocalInputParam&) override {}
    void OnFinish(const LocalInputParam&) override {}
};

}  // namespace Torvane::InputManagement::Local
