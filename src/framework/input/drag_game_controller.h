#pragma once

#include "framework/input/drag_responders.h"

namespace Torvane {

/// Makes an object movable to a target by the gesture that suits the child's age: a tap for the younger, a drag for
/// the older. The responder that it adds stays on the object until `Dispose`.
class DragGameController final : public InputManagement::Local::IDragableObj {
public:
    using ObjectEvent = InputManagement::Local::ObjectEvent;

    /// Other responders may be named, as `&TypeOf<T>()`. Throws when the one chosen is no `IDragableObj`.
    DragGameController(Ref<SceneObject> movable, Ref<Collider> target, const TypeInfo* forTwoYears = nullptr,
                       const TypeInfo* forFiveYears = nullptr);

    ObjectEvent& StartDragging() override { return _dragControll->StartDragging(); }
    ObjectEvent& FinishedSuccessfully() override { return _dragControll->FinishedSuccessfully(); }
    ObjectEvent& FinishedUnSuccessfully() override { return _dragControll->FinishedUnSuccessfully(); }
    Ref<Collider> TargetCollider() const override { return _dragControll->TargetCollider(); }
    void SetTargetCollider(Ref<Collider> target) override { _dragControll->SetTargetCollider(target); }
    bool CanFinishDraggingSuccessful() const override { return _dragControll->CanFinishDraggingSuccessful(); }
    void SetCanFinishDraggingSuccessful(bool can) override { _dragControll->SetCanFinishDraggingSuccessful(can); }

    /// Always false unless the responder is a `DragToCollider`.
    bool MoveBackIfFinishedNotCorrect() const;
    void SetMoveBackIfFinishedNotCorrect(bool moveBack);

    void Dispose() { engine::Destroy(_dragControll.As<Component>()); }
    void Destroy() { Dispose(); }

private:
    Ref<IDragableObj> _dragControll;
};

}  // namespace Torvane
