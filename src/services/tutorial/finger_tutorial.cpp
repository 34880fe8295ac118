/*
 * Plays a chain of gestures with one borrowed finger. Each gesture's completion callback leads to
 * OnPrimitiveComplete, which starts the next gesture, begins another loop or stops. `_active` is
 * set from the first gesture until Stop and tells whether the tutorial is under way, while
 * `_holdsFinger` tells whether the finger is still its own to release.
 */
#include "services/tutorial/finger_tutorial.h"

namespace KUZ_Tutorials {

Ref<FingerTutorial> FingerTutorial::Create(Primitives primitives) {
    const auto tutorial = CreateObject("FingerTutorial")->Add<FingerTutorial>();
    tutorial->_primitives = std::move(primitives);
    for (std::size_t i = 0; i < tutorial->_primitives.size(); ++i) {
        tutorial->Primitive(i).onCompleteCallbacks += {tutorial, [=] { tutorial->OnPrimitiveComplete(i); }};
    }
    if (!tutorial->_primitives.empty()) tutorial->TakeFinger();
    return tutorial;
}

FingerTutorial& FingerTutorial::SetLoops(int count) {
    loops = count;
    return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Callback<> callback) {
    _onComplete += std::move(callback);
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(const Callback<>& callback) {
    for (const auto& primitive : _primitives) primitive->onUpdateCallbacks += callback;
    // Kept as well for the hide timer, because a hidden tutorial has no running gesture to call
    // it.
    _onUpdate = callback;
    return *this;
}

void FingerTutorial::Play() {
    if (_primitives.empty()) return;
    FingerUtils::KillAndClear(_hideTimer);
    PlayPrimitive(Primitive(0));
    // Must follow PlayPrimitive, which may only just have taken the finger, perhaps one that was
    // left paused.
    finger->Resume();
    _isPlaying = true;
}

void FingerTutorial::Stop() {
    FingerUtils::KillAndClear(_hideTimer);
    // The gestures end before the finger is released, so none of them moves a hand that another
    // tutorial has taken.
    for (const auto& primitive : _primitives) primitive->Kill();
    // Once released, the finger may be another tutorial's.
    if (std::exchange(_holdsFinger, false) && finger) finger->Release();
    _active = nullptr;
    _isPlaying = false;
}

void FingerTutorial::Hide() {
    if (!IsUnderWay()) return;
    finger->Hide();
    _active->Kill();
    _isPlaying = false;
    if (_hideTimer.IsActive()) return;
    // Only the timer's updates matter, not its length: it keeps `_onUpdate` running while the
    // gesture is dead.
    _hideTimer = Tween::Timer(FingerUtils::INFINITY_SECONDS)
                     .SetLoops(Tween::Endless)
                     .SetTarget(&finger->Owner())
                     .OnUpdate({this, [this] { _onUpdate(); }});
}

void FingerTutorial::Show() {
    if (!IsUnderWay()) return;
    FingerUtils::KillAndClear(_hideTimer);
    _active->Play();
    _isPlaying = true;
}

void FingerTutorial::Pause() {
    if (!IsUnderWay()) return;
    FingerUtils::KillAndClear(_hideTimer);
    _isPlaying = false;
    _active->Pause();
}

void FingerTutorial::NextStep() {
    if (!IsUnderWay()) return;
    FingerUtils::KillAndClear(_hideTimer);
    _active->Complete();
}

void FingerTutorial::PlayPrimitive(TutorialPrimitiveBase& primitive) {
    if (!_holdsFinger || !finger) TakeFinger();
    if (_active) _active->Kill();
    // Set before Play, so that a callback raised from there already finds the tutorial under way.
    _active = &primitive;
    primitive.Play();
}

void FingerTutorial::TakeFinger() {
    finger = FingerManager::GetAvaliableFinger();
    _holdsFinger = true;
    for (const auto& primitive : _primitives) primitive->SetFinger(finger);
}

void FingerTutorial::OnPrimitiveComplete(std::size_t index) {
    if (!IsUnderWay()) return;  // one of the gesture's own callbacks has stopped the tutorial
    if (_primitives.size() == 1) {
        Stop();
    } else if (index + 1 < _primitives.size()) {
        // With three gestures, 0 and 1 start their successor, and 2 goes to AddLoop.
        PlayPrimitive(Primitive(index + 1));
    } else {
        AddLoop();
    }
}

void FingerTutorial::AddLoop() {
    // With `loops` at 2 the chain replays once, at 1, and ends at 0. The count is not restored, so
    // a later Play runs the chain once unless SetLoops is called again.
    if (--loops > 0) return PlayPrimitive(Primitive(0));
    // Stopping first lets a completion callback call Play again without being cut off.
    Stop();
    _onComplete();
}

}  // namespace KUZ_Tutorials
