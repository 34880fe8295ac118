/*
 * Brings objects to a target collider by tap or by drag and reports the outcome through events. In
 * a drag, `OnStart` picks an object up, `OnContinue` keeps it under the pointer and `OnFinish`
 * judges the drop, while `PickUp` and `OnMissed` let the kinds of drag differ. `CanBeDragged` is
 * false from the drop until its outcome is settled, which holds off a new drag. The time recorder
 * stands apart and adds up the time the pointer spends moving.
 */
#include "framework/input/drag_responders.h"

#include "extenders/motion.h"

namespace Torvane::InputManagement::Local {

void TapDragToCollider::Describe(Schema& schema) {
    Dragable::Describe(schema);
    schema.Field("MoveSpeed", &TapDragToCollider::MoveSpeed);
}

void TapDragToCollider::OnCreate() {
    Dragable::OnCreate();
    Selected += {this, &TapDragToCollider::OnSelected};
}

void TapDragToCollider::OnSelected() {
    // A refused tap reports failure at once, with no `StartDragging` before it.
    if (!CanFinishDraggingSuccessful()) return FinishedUnSuccessfully()(Owner());
    StartDragging()(Owner());
    Start(MoveToTarget());
}

Routine TapDragToCollider::MoveToTarget() {
    co_await Extenders::MoveWithSpeed(Owner(), Ref<SceneObject>(TargetCollider()), MoveSpeed);
    FinishedSuccessfully()(Owner());
}

void DragResponder::Describe(Schema& schema) {
    Dragable::Describe(schema);
    schema.Field("SecondsMovingBack", &DragResponder::SecondsMovingBack);
}

void DragResponder::OnStart() {
    PositionBeforeDrag = Owner().Position();
}

void DragResponder::OnStart(const LocalInputParam& param) {
    _held = CanBeDragged ? PickUp() : nullptr;
    if (!_held) return;
    // Must be noted before `OnContinue` moves the object to the pointer, or a miss would glide
    // back to the wrong place.
    PositionBeforeDrag = _held->Position();
    OnContinue(param);
    StartDragging()(_held);
}

void DragResponder::OnContinue(const LocalInputParam& param) {
    // Depth follows height: what is lower is nearer.
    if (_held) _held->SetPosition(param.Position.WithZ(Owner().Position().y));
}

void DragResponder::OnFinish(const LocalInputParam& param) {
    // Places the object at the point of release, so that the drop is judged there.
    OnContinue(param);
    const auto dropped = std::exchange(_held, nullptr);
    // When nothing was held, the first test ends the call and `CanBeDragged` keeps its value.
    if (!dropped || !std::exchange(CanBeDragged, false)) return;
    const auto target = TargetCollider();
    // Only x and y are compared, so depth plays no part. A missing target counts as a miss.
    if (!target || !target->Contains(dropped->Position().XY()) || !CanFinishDraggingSuccessful()) {
        return OnMissed(dropped);
    }
    FinishedSuccessfully()(dropped);
    CanBeDragged = true;
}

Routine DragResponder::GlideBack(Ref<SceneObject> dropped) {
    co_await Extenders::MoveOverSeconds(dropped, PositionBeforeDrag.XY(), SecondsMovingBack);
    AfterMovedBack(dropped);
    // Set last, so that nobody can pick up an object that the routine is still moving.
    CanBeDragged = true;
}

void DragToCollider::Describe(Schema& schema) {
    DragResponder::Describe(schema);
    schema.Field("MoveBackAtItsPlace", &DragToCollider::MoveBackAtItsPlace);
}

// Failure is reported before the glide here, but after it in `GlideBackAndFail`.
void DragToCollider::OnMissed(Ref<SceneObject> dropped) {
    FinishedUnSuccessfully()(dropped);
    if (MoveBackAtItsPlace) {
        Start(GlideBack(dropped));
    } else {
        CanBeDragged = true;
    }
}

void DragInstantiatedTemplateBehaviour::Describe(Schema& schema) {
    DragResponder::Describe(schema);
    schema.Field("TemplateToInstantiate", &DragInstantiatedTemplateBehaviour::TemplateToInstantiate);
}

void DragInstantiatedTemplateBehaviour::OnStart() {
    DragResponder::OnStart();
    CanBeDragged = true;
}

Ref<SceneObject> DragInstantiatedTemplateBehaviour::PickUp() {
    // The copy becomes the held object, so the drag moves it and the owner stays where it is.
    return InstantiatedTemplate = Instantiate(TemplateToInstantiate, Owner().Position(), Owner().Rotation());
}

Routine DragInstantiatedTemplateBehaviour::GlideBackAndFail(Ref<SceneObject> dropped) {
    co_await GlideBack(dropped);
    FinishedUnSuccessfully()(dropped);
}

void WhileMovingInColliderTimeRecorder::Describe(Schema& schema) {
    schema.Field("MustWaitTime", &WhileMovingInColliderTimeRecorder::MustWaitTime);
}

// `_waitingTime` is left as it is, so several strokes add up.
void WhileMovingInColliderTimeRecorder::OnStart(const LocalInputParam& param) {
    _lastPos = param.Position.XY();
    _lastTime = Time::Now();
    StartMovingInCollider(param);
}

void WhileMovingInColliderTimeRecorder::OnContinue(const LocalInputParam& param) {
    // The clock moves on even when the pointer has not, so time at rest is discarded and not
    // charged to the next move.
    const auto seconds = static_cast<float>(Time::Now() - std::exchange(_lastTime, Time::Now()));
    if (param.Position.XY() == _lastPos) return;
    _lastPos = param.Position.XY();
    Count(seconds);
    ContinueMovingInCollider(param);
}

void WhileMovingInColliderTimeRecorder::Count(float seconds) {
    _waitingTime += seconds;
    const bool finished = _waitingTime >= MustWaitTime;
    // With a `MustWaitTime` of 2, half a second gives 25. Testing `finished` first also avoids
    // dividing by a wait of zero. Rounding can bring up 100 shortly before `WaitingFinished`.
    const int percent = finished ? 100 : RoundToInt(_waitingTime / MustWaitTime * 100);
    if (std::exchange(_currentPersents, percent) != percent) PersentChanged(percent);
    if (finished) WaitingFinished(Owner());
}

}  // namespace Torvane::InputManagement::Local
