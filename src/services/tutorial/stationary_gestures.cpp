/*
 * Gives each stationary gesture its clip and a pointer to the field with a measured length; the
 * base class loops the clip and reads the length only when the tween is made. The gestures differ
 * mainly in how they treat a parent: follow its position, become its child, or both. A hold is
 * timed by the caller's seconds instead of a measured length.
 */
#include "services/tutorial/stationary_gestures.h"

using namespace KUZ_Tutorials;
using Clips = FingerAnimations;

Tap::Tap(Place place, bool scaleWhileTap)
    : StationaryGesture(place, scaleWhileTap ? Clips::Tap_Scaling : Clips::Tap, &Lengths::TAP_ANIM_LENGTH) {}

DoubleTap::DoubleTap(Place place, bool /*scaleWhileTap*/)
    : StationaryGesture(place, Clips::Double_Tap, &Lengths::DOUBLE_TAP_ANIM_LENGTH) {}

TapNHold::TapNHold(Place place, float holdSeconds)
    : StationaryGesture(place, Clips::Tap_Down, &Lengths::TAP_DOWN_ANIM_LENGTH) {
    duration = holdSeconds;
}

TapNHold& TapNHold::SetParent(Ref<SceneObject> parent) {
    _holder = parent;
    return StationaryGesture::SetParent(parent);
}

void TapNHold::DefineAnimation() {
    finger->SetAnimation(Clips::Tap_Down, Clips::Tap_Down_Idle, true);
    Attach(_holder);
}

// Only a negative time is replaced, and the replacement stays in duration for later plays; 0 is
// passed on as 0 seconds.
float TapNHold::BeginCycles() {
    if (duration < 0) duration = FingerUtils::INFINITY_SECONDS;
    Log::Info("{}", duration);
    return duration;
}

// The clip is found by name, so a direction passed here needs a clip called Point_ plus its
// enumerator's name.
Point::Point(Place place, Directions direction)
    : StationaryGesture(place, ParseEnum<Clips>("Point_" + EnumName(direction)).value(), &Lengths::POINT_ANIM_LENGTH) {}

Shake::Shake(Place place) : StationaryGesture(place, Clips::Shake, &Lengths::SHAKE_ANIM_LENGTH) {}

Wipe::Wipe(Place place) : StationaryGesture(place, Clips::Wipe, &Lengths::WIPE_ANIM_LENGTH) {}

Twist::Twist(Place place, RotationType rotationType)
    : StationaryGesture(place,
                        rotationType == RotationType::ClockWise ? Clips::Twist_ClockWise : Clips::Twist_AntiClockWise,
                        &Lengths::TWIST_ANIM_LENGTH) {}

Twist& Twist::SetParent(Ref<SceneObject> parent) {
    Attach(parent);
    return StationaryGesture::SetParent(parent);
}

Zoom::Zoom(Place place, ZoomType type)
    : StationaryGesture(place, type == ZoomType::In ? Clips::Zoom_In : Clips::Zoom_Out, &Lengths::ZOOM_ANIM_LENGTH) {}

Zoom& Zoom::SetParent(Ref<SceneObject> parent) {
    Attach(parent);
    return *this;
}

float Zoom::BeginCycles() {
    OnStepComplete([] { Log::Info("Step Complete"); });
    return StationaryGesture::BeginCycles();
}
