// Ready-made gestures: bring an object to a target by a tap or a drag, drag a fresh copy there, rub an object.
#pragma once

#include "framework/input/local_input.h"

namespace Torvane::InputManagement::Local {

using ObjectEvent = Event<Ref<SceneObject>>;

/// Something that the child brings to a target, by whichever gesture.
class IDragableObj {
public:
    virtual ~IDragableObj() = default;

    virtual ObjectEvent& StartDragging() = 0;
    virtual ObjectEvent& FinishedSuccessfully() = 0;
    virtual ObjectEvent& FinishedUnSuccessfully() = 0;
    virtual Ref<Collider> TargetCollider() const = 0;
    virtual void SetTargetCollider(Ref<Collider> target) = 0;
    /// While false, no gesture ends in success.
    virtual bool CanFinishDraggingSuccessful() const = 0;
    virtual void SetCanFinishDraggingSuccessful(bool can) = 0;
};

/// Adds the state behind `IDragableObj` to a responder.
template <class Responder>
class Dragable : public Responder, public IDragableObj {
public:
    static void Describe(Schema& schema) { schema.Field("TargetCollider", &Dragable::_target); }

    ObjectEvent& StartDragging() override { return _started; }
    ObjectEvent& FinishedSuccessfully() override { return _succeeded; }
    ObjectEvent& FinishedUnSuccessfully() override { return _failed; }
    Ref<Collider> TargetCollider() const override { return _target; }
    void SetTargetCollider(Ref<Collider> target) override { _target = target; }
    bool CanFinishDraggingSuccessful() const override { return _canSucceed; }
    void SetCanFinishDraggingSuccessful(bool can) override { _canSucceed = can; }

private:
    ObjectEvent _started;
    ObjectEvent _succeeded;
    ObjectEvent _failed;
    Ref<Collider> _target;
    bool _canSucceed = true;
};

/// A tap sends the object to the target.
class TapDragToCollider : public Dragable<SelectableBehaviour> {
public:
    static void Describe(Schema& schema);

    float MoveSpeed = 15;

protected:
    void OnCreate() override;

private:
    void OnSelected();
    Routine MoveToTarget();
};

/// Something follows the finger, and counts as delivered when it is let go with its pivot inside the target.
class DragResponder : public Dragable<LocalInputResponder<Swipe_DragAndDrop, LocalInputParam>> {
public:
    static void Describe(Schema& schema);

    ObjectEvent AfterMovedBack;
    /// False from a drop until it has been dealt with. A touch that begins meanwhile is ignored to its end.
    bool CanBeDragged = true;
    Vec3 PositionBeforeDrag;
    float SecondsMovingBack = 2;

    void OnStart(const LocalInputParam& param) override;
    void OnContinue(const LocalInputParam& param) override;
    void OnFinish(const LocalInputParam& param) override;

protected:
    void OnStart() override;
    /// Ends by making it draggable again.
    Routine GlideBack(Ref<SceneObject> dropped);

private:
    /// What follows the finger in this touch.
    virtual Ref<SceneObject> PickUp() = 0;
    virtual void OnMissed(Ref<SceneObject> dropped) = 0;

    Ref<SceneObject> _held;
};

/// The object itself is dragged. A miss is reported at once.
class DragToCollider : public DragResponder {
public:
    static void Describe(Schema& schema);

    bool MoveBackAtItsPlace = true;

private:
    Ref<SceneObject> PickUp() override { return Owner(); }
    void OnMissed(Ref<SceneObject> dropped) override;
};

/// Each drag takes a new copy of a template, which is then the listeners' to keep or destroy. No drop succeeds until
/// that is allowed, and a miss is reported after the glide back.
class DragInstantiatedTemplateBehaviour : public DragResponder {
public:
    static void Describe(Schema& schema);

    DragInstantiatedTemplateBehaviour() { SetCanFinishDraggingSuccessful(false); }

    Ref<SceneObject> TemplateToInstantiate;
    Ref<SceneObject> InstantiatedTemplate;

protected:
    void OnStart() override;

private:
    Ref<SceneObject> PickUp() override;
    void OnMissed(Ref<SceneObject> dropped) override { Start(GlideBackAndFail(dropped)); }
    Routine GlideBackAndFail(Ref<SceneObject> dropped);
};

/// Adds up, over all rubs, the time for which a finger has moved on the object.
class WhileMovingInColliderTimeRecorder : public LocalInputResponder<Swipe_ScrubingCollider, LocalInputParam> {
public:
    static void Describe(Schema& schema);

    Event<const LocalInputParam&> StartMovingInCollider;
    Event<const LocalInputParam&> ContinueMovingInCollider;
    Event<const LocalInputParam&> FinishMovingInCollider;
    Event<int> PersentChanged;
    /// On every move once the time is reached.
    ObjectEvent WaitingFinished;
    float MustWaitTime = 5;

    void OnStart(const LocalInputParam& param) override;
    void OnContinue(const LocalInputParam& param) override;
    void OnFinish(const LocalInputParam& param) override { FinishMovingInCollider(param); }

private:
    void Count(float seconds);

    int _currentPersents = 0;
    float _waitingTime = 0;
    double _lastTime = 0;
    Vec2 _lastPos;
};

}  // namespace Torvane::InputManagement::Local
