/*
 * Narrows the global gesture events to those that picked this component's own object, and passes
 * them on to the virtual touch methods. A subclass that overrides `Subscribe` or `Unsubscribe` has
 * to call these versions too, or its touches are not connected or released.
 */
#include "delivery/helpers/touch_manager.h"

namespace GameHelpers {

void TouchManager::Subscribe() {
    Gestures::TouchStart += {this, &TouchManager::On_TouchStart};
    Gestures::TouchDown += {this, &TouchManager::On_TouchDown};
    Gestures::TouchUp += {this, &TouchManager::On_TouchUp};
}

void TouchManager::Unsubscribe() {
    Gestures::TouchStart -= {this, &TouchManager::On_TouchStart};
    Gestures::TouchDown -= {this, &TouchManager::On_TouchDown};
    Gestures::TouchUp -= {this, &TouchManager::On_TouchUp};
}

void TouchManager::On_TouchStart(const Gesture& gesture) {
    if (IsMine(gesture)) TouchStart(gesture);
}

void TouchManager::On_TouchDown(const Gesture& gesture) {
    if (IsMine(gesture)) TouchDown(gesture);
}

void TouchManager::On_TouchUp(const Gesture& gesture) {
    if (IsMine(gesture)) TouchUp();
}

}  // namespace GameHelpers
