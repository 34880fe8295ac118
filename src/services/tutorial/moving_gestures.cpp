/*
 * Builds the clips and tweens of the gestures that move the hand. DefineAnimation picks the clip,
 * and CreateTweens puts the finger at its start and returns the movement, timed where needed by
 * the measured clip lengths so that hand and tween keep together.
 */
#include "services/tutorial/moving_gestures.h"

using namespace KUZ_Tutorials;

namespace {

/// A tie goes to the horizontal.
Directions MainDirection(Vec3 way) {
    // (1, -4) gives Down; (3, -3) is a tie and gives Right, as does no movement at all.
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
    return way.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

void DragNDrop::Pause() {
    PauseTween();
    // The clip runs on its own time scale, so pausing the tween alone would leave the hand
    // animating.
    finger->Pause();
}

void DragNDrop::DefineAnimation() {
    finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

Tween DragNDrop::CreateTweens() {
    PutFingerAtStart();
    // Called when the drag ends, so the lifting clip plays during the `release` timer, which lasts
    // just as long.
    const auto letGo = [this] { finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false); };
    const Tween press = Tween::Timer(FingerUtils::lengths->TAP_DOWN_ANIM_LENGTH).OnStart(Raiser(onStartCallbacks));
    const Tween drag = AlongThePath()
                           .SetSpeedBased(speedBased)
                           .SetEase(ease)
                           .OnStart(Raiser(onStartCallbacks))
                           .OnWaypoint({finger, [this] { StartCallbacks(onWaypointChangeCallbacks); }})
                           .OnComplete({finger, letGo});
    const Tween release = Tween::Timer(FingerUtils::lengths->TAP_UP_ANIM_LENGTH);
    // Updates come from the whole, once a frame: a caller that toggles on a press must not hear of it twice.
    return WithCycles(Tween::Sequence().Append(press).Append(drag).Append(release))
        .OnUpdate(Raiser(onUpdateCallbacks))
        .OnPause(Raiser(onPauseCallbacks));
}

Drag& Drag::SetParent(Ref<SceneObject> parent) {
    Attach(parent);
    return *this;
}

void Drag::DefineAnimation() {
    Loop(FingerAnimations::Tap_Down_Idle);
}

Tween Drag::CreateTweens() {
    PutFingerAtStart();
    return tParams(AlongThePath());
}

Swipe::Swipe(Place place, Directions direction)
    : _start(place), _end(place), _direction(direction), _swipeType(SwipeType::Position) {}

Swipe::Swipe(Place start, Place end)
    : _start(start), _end(end), _direction(MainDirection(_end - _start)), _swipeType(SwipeType::Interval) {}

void Swipe::Pause() {
    PauseTween();
    finger->Pause();
}

void Swipe::DefineAnimation() {
    // The "stationary" clips keep the hand on its object, which the tween then moves.
    const char* form = _swipeType == SwipeType::Interval ? "_Stationary" : "";
    // A swipe between two places to the left plays "Swipe_Left_Stationary"; one on the spot plays
    // "Swipe_Left".
    finger->SetAnimation("Swipe_" + EnumName(_direction) + form, "", true);
}

Tween Swipe::CreateTweens() {
    PutFingerAt(_start);
    const float seconds = FingerUtils::lengths->SWIPE_ANIM_LEENGTH;
    // On the spot the clip does the moving and the tween only measures time. Between two places
    // the move takes that same time, whatever the distance.
    return tParams(_swipeType == SwipeType::Interval ? Tween::MoveTo(finger, _end, seconds) : Tween::Timer(seconds));
}
