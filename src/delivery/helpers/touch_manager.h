#pragma once

#include "engine/physics/gestures.h"
#include "framework/input/base_subscriber.h"

namespace GameHelpers {

/// Base of components that follow the touches which begin on their object's collider.
class TouchManager : public BaseSubscriber {
public:
    enum class SwipeType { Up_Swipe, Down_Swipe, Left_Swipe, Right_Swipe };

    /// For subclasses to raise.
    Event<SwipeType> OnSwipe;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

    virtual void TouchStart(const Gesture& /*gesture*/) {}
    virtual void TouchDown(const Gesture& /*gesture*/) {}
    virtual void TouchUp() {}

private:
    bool IsMine(const Gesture& gesture) const { return gesture.pickedObject.Get() == &Owner(); }
    void On_TouchStart(const Gesture& gesture);
    void On_TouchDown(const Gesture& gesture);
    void On_TouchUp(const Gesture& gesture);
};

}  // namespace GameHelpers
