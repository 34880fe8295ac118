// Gestures for which the finger stays in one place, and only its animation moves.
#pragma once

#include "services/tutorial/tutorial_primitive.h"

namespace KUZ_Tutorials {

/// Loops one animation; a cycle lasts as long as the measured one of its kind.
template <class Self>
class StationaryGesture : public Gesture<Self> {
public:
    /// The finger follows the object.
    Self& SetParent(Ref<SceneObject> parent) {
        this->Follow(parent);
        return this->This();
    }

protected:
    using Lengths = FingerUtils::Lengths;

    StationaryGesture(Place place, FingerAnimations animation, float Lengths::* length)
        : _position(place), _animation(animation), _length(length) {}

    void DefineAnimation() override { this->Loop(_animation); }
    Tween CreateTweens() override {
        this->PutFingerAt(_position);
        return this->tParams(Tween::Timer(BeginCycles()));
    }
    /// Returns the length of one.
    virtual float BeginCycles() { return *FingerUtils::lengths.*_length; }

private:
    Vec3 _position;
    FingerAnimations _animation;
    float Lengths::* _length;
};

}  // namespace KUZ_Tutorials

enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

class Tap final : public KUZ_Tutorials::StationaryGesture<Tap> {
public:
    Tap(KUZ_Tutorials::Place place, bool scaleWhileTap);
};

class DoubleTap final : public KUZ_Tutorials::StationaryGesture<DoubleTap> {
public:
    /// There is no scaling form of it, so the flag changes nothing.
    DoubleTap(KUZ_Tutorials::Place place, bool scaleWhileTap);
};

/// Presses anew in every cycle.
class TapNHold final : public KUZ_Tutorials::StationaryGesture<TapNHold> {
public:
    /// A negative time holds on and on.
    TapNHold(KUZ_Tutorials::Place place, float holdSeconds);

    /// The finger follows the object, and becomes its child when the gesture plays.
    TapNHold& SetParent(Ref<SceneObject> parent);

private:
    void DefineAnimation() override;
    float BeginCycles() override;
    void OnCycleEnd() override { DefineAnimation(); }

    Ref<SceneObject> _holder;
};

class Point final : public KUZ_Tutorials::StationaryGesture<Point> {
public:
    Point(KUZ_Tutorials::Place place, KUZ_Tutorials::Directions direction);
};

class Shake final : public KUZ_Tutorials::StationaryGesture<Shake> {
public:
    explicit Shake(KUZ_Tutorials::Place place);
};

class Wipe final : public KUZ_Tutorials::StationaryGesture<Wipe> {
public:
    explicit Wipe(KUZ_Tutorials::Place place);
};

class Twist final : public KUZ_Tutorials::StationaryGesture<Twist> {
public:
    Twist(KUZ_Tutorials::Place place, RotationType rotationType);

    /// The finger becomes the object's child, and follows it.
    Twist& SetParent(Ref<SceneObject> parent);
};

class Zoom final : public KUZ_Tutorials::StationaryGesture<Zoom> {
public:
    Zoom(KUZ_Tutorials::Place place, ZoomType type);

    /// The finger becomes the object's child, but keeps its own place.
    Zoom& SetParent(Ref<SceneObject> parent);

private:
    float BeginCycles() override;
};
