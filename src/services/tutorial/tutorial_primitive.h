// What all of the finger's gestures share: cycles, timing and callbacks.
#pragma once

#include "services/tutorial/finger.h"

namespace KUZ_Tutorials {

/// A point of the world: given as it is, or where an object stands now.
struct Place : Vec3 {
    Place(Vec3 point) : Vec3(point) {}
    Place(Vec2 point) : Vec3(point, 0) {}
    template <class T>
    Place(const Ref<T>& object) : Vec3(Ref<SceneObject>(object)->Position()) {}
};

/// A gesture is a plain value until a tutorial takes a copy of it and plays that.
class TutorialPrimitiveBase {
public:
    virtual ~TutorialPrimitiveBase() = default;

    /// Shows the finger and starts from the first cycle.
    void Play();
    /// Ends at once, with no callback.
    void Kill() { FingerUtils::KillAndClear(_tween); }
    /// Freezes the hand's animation. Unless a gesture says otherwise, its time runs on.
    virtual void Pause() { finger->Pause(); }
    /// Ends now as if it had run out.
    void Complete();
    void SetFinger(Ref<Finger> performer);

    static void StartCallbacks(const Event<>& callbacks) { callbacks(); }

    Event<> onStartCallbacks;
    Event<> onCompleteCallbacks;
    Event<> onStepCompleteCallbacks;
    Event<> onPauseCallbacks;
    Event<> onUpdateCallbacks;
    Event<> onWaypointChangeCallbacks;

    /// -1 repeats without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// For the gestures whose length the caller gives.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool speedBased = false;
    bool unscaledTime = false;
    Ref<Finger> finger;

protected:
    virtual void DefineAnimation() {}
    /// Places the finger, and returns the tween that times the gesture.
    virtual Tween CreateTweens() = 0;
    /// Before the callers' own callbacks for the end of a cycle.
    virtual void OnCycleEnd() {}

    /// Gives a tween all the gesture's settings and callbacks; `WithCycles` gives only its loops and their ends.
    Tween tParams(const Tween& tween);
    Tween WithCycles(const Tween& tween);
    Callback<> Raiser(const Event<>& callbacks) const;

    void Loop(FingerAnimations animation) const { finger->SetAnimation(animation, FingerAnimations::None, true); }
    void PutFingerAt(Vec3 position) const { finger->Owner().SetPosition(position); }
    /// The finger moves with the object.
    void Follow(Ref<SceneObject> object) { _followed = object; }
    /// The finger becomes the object's child as soon as the gesture has one.
    void Attach(Ref<SceneObject> parent);
    void PauseTween() const { _tween.Pause(); }

private:
    void Update() const;

    Tween _tween;
    Ref<SceneObject> _followed;
    Ref<SceneObject> _parent;
};

/// The setters of every gesture, which chain: `Tap(button, false).SetLoops(3).SetDelay(1)`.
template <class Self>
class Gesture : public TutorialPrimitiveBase {
public:
    Self& OnStart(Callback<> callback) { return Add(onStartCallbacks, std::move(callback)); }
    Self& OnComplete(Callback<> callback) { return Add(onCompleteCallbacks, std::move(callback)); }
    Self& OnPause(Callback<> callback) { return Add(onPauseCallbacks, std::move(callback)); }
    Self& OnStepComplete(Callback<> callback) { return Add(onStepCompleteCallbacks, std::move(callback)); }
    Self& OnUpdate(Callback<> callback) { return Add(onUpdateCallbacks, std::move(callback)); }
    Self& OnWayPointChange(Callback<> callback) { return Add(onWaypointChangeCallbacks, std::move(callback)); }

    Self& SetLoops(int cycles, LoopType type = LoopType::Restart) {
        loopType = type;
        return Set(loops, cycles);
    }
    Self& SetDelay(float seconds) { return Set(delay, seconds); }
    Self& SetSpeedBase() { return Set(speedBased, true); }
    Self& SetEase(Ease easing) { return Set(ease, easing); }
    Self& SetUpdate(bool unscaled) { return Set(unscaledTime, unscaled); }

protected:
    Self& This() { return static_cast<Self&>(*this); }

    template <class T>
    Self& Set(T& setting, T value) {
        setting = value;
        return This();
    }

private:
    Self& Add(Event<>& callbacks, Callback<> callback) {
        callbacks += std::move(callback);
        return This();
    }
};

}  // namespace KUZ_Tutorials
