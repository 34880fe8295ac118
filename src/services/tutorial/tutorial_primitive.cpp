/*
 * Runs a gesture on a finger, which has to be set before Play. Play drops the former tween, lets
 * the subclass choose the animation and place the finger, then keeps the new tween so that Kill
 * can end it. The tween's callbacks lead back into the gesture's own events.
 */
#include "services/tutorial/tutorial_primitive.h"

namespace KUZ_Tutorials {

void TutorialPrimitiveBase::Play() {
    Kill();
    finger->Show();
    DefineAnimation();
    _tween = CreateTweens().SetTarget(&finger->Owner());
}

void TutorialPrimitiveBase::Complete() {
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

void TutorialPrimitiveBase::SetFinger(Ref<Finger> performer) {
    finger = performer;
    Attach(_parent);
}

Tween TutorialPrimitiveBase::tParams(const Tween& tween) {
    return WithCycles(tween)
        .OnStart(Raiser(onStartCallbacks))
        .OnUpdate({finger, [this] { Update(); }})
        .OnWaypoint({finger, [this] { StartCallbacks(onWaypointChangeCallbacks); }})
        .SetEase(ease)
        .SetDelay(delay)
        .SetSpeedBased(speedBased);
}

Tween TutorialPrimitiveBase::WithCycles(const Tween& tween) {
    const auto endCycle = [this] {
        OnCycleEnd();
        StartCallbacks(onStepCompleteCallbacks);
    };
    return tween.SetLoops(loops, loopType)
        .SetRealTime(unscaledTime)
        .OnStepComplete({finger, endCycle})
        .OnComplete(Raiser(onCompleteCallbacks));
}

// Holds the event by reference: listeners added after Play are still heard, and the gesture must
// not move or die while the tween can call it.
Callback<> TutorialPrimitiveBase::Raiser(const Event<>& callbacks) const {
    return {finger, [&callbacks] { StartCallbacks(callbacks); }};
}

// Works in either order: with no finger yet, the parent is kept until SetFinger attaches again.
void TutorialPrimitiveBase::Attach(Ref<SceneObject> parent) {
    _parent = parent;
    if (finger && parent) finger->Owner().SetParent(parent);
}

void TutorialPrimitiveBase::Update() const {
    if (_followed) PutFingerAt(_followed->Position());
    StartCallbacks(onUpdateCallbacks);
}

}  // namespace KUZ_Tutorials
