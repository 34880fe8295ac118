/*
 * Drives the quadcopter in the mode last set, by tweens for errands, autopilot and swaying, and
 * through the rigid body when the pointer steers. FixedUpdate picks the steering for the mode,
 * while MoveToTarget can interrupt it with a flight out and back. The handle _errand covers both
 * legs and holds finger steering off meanwhile. Afterwards the autopilot bobs the quadcopter until
 * a held finger kills it through _autopilot.
 */
#include "delivery/flights/quadcopter.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "services/ui/get_screen.h"

namespace Quorvel {
namespace {

using KUZ::GetScreen;
using enum QuadcopterControlType;

/// It flies beside the finger, so that the hand does not hide it.
constexpr Vec2 FingerOffset{1.3f, 0};
/// The winch's buttons lie below this.
constexpr float LowestSteeringY = -2;
constexpr float LeanDegrees = 7;

}  // namespace

void QuadcopterMovementBehaviour::Describe(Schema& schema) {
    schema.Field("movementSpeedMultiplier", &QuadcopterMovementBehaviour::movementSpeedMultiplier);
    schema.Field("quadcopterControlType", &QuadcopterMovementBehaviour::quadcopterControlType);
}

void QuadcopterMovementBehaviour::OnCreate() {
    Publish(this);
    _rigidbody2D = Get<RigidBody>();
}

void QuadcopterMovementBehaviour::SetControllType(QuadcopterControlType type) {
    // The mode field has a value from the start, so only this flag can tell that a mode was really
    // set.
    _isControlTypeSet = true;
    quadcopterControlType = type;
    if (type == IDLE) StartSwaying();
    if (type == AUTO_T2) RecordOrigin();
    if (type == AUTO_T2 || type == AUTO_T3) StartAutopilot();
}

void QuadcopterMovementBehaviour::RecordOrigin() {
    _originPosition = Owner().Position().XY();
    _originScale = Owner().LocalScale();
}

void QuadcopterMovementBehaviour::MoveToTarget(Vec2 target, float duration, Callback<> callback) {
    const bool hasFixedOrigin = _isControlTypeSet && quadcopterControlType == AUTO_T2;
    // An errand that cuts into another keeps the first origin: halfway out the scale is already
    // 0.75 of the original, and it would return at that size. KillAll must come later, as it ends
    // the errand asked about here.
    if (!hasFixedOrigin && !_errand.IsActive()) RecordOrigin();
    Tween::KillAll(Owner());
    // Speed left over from finger steering would carry the body on during the tween.
    _rigidbody2D->velocity = {};

    const auto flyBack = [this, duration, callback = std::move(callback)] {
        callback();
        _errand = Fly(_originPosition, _originScale, duration)
                      .OnComplete({this, &QuadcopterMovementBehaviour::StartAutopilot});
    };
    _errand = Fly(target, _originScale * 0.5f, duration).OnComplete({this, flyBack});
}

Tween QuadcopterMovementBehaviour::Fly(Vec2 target, Vec3 scale, float duration) {
    Tween::ScaleTo(Owner(), scale, duration).SetEase(Ease::Linear);
    // The scale tween takes just as long, so the end of the move stands for both.
    return Tween::MoveTo(Owner(), target, duration).SetEase(Ease::Linear);
}

// On a screen from -5 to 5 it climbs to 3.5 in 2 seconds, then goes down to -2.5 and back without
// end. Both tweens go into _autopilot, so that one Kill stops either.
void QuadcopterMovementBehaviour::StartAutopilot() {
    const auto bob = [this] {
        _autopilot = Tween::MoveYTo(Owner(), GetScreen::bottom() + 2.5f * padding, 4)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::Endless, LoopType::Yoyo);
    };
    _autopilot = Tween::MoveYTo(Owner(), GetScreen::top() - 1.5f * padding, 2).OnComplete({this, bob});
}

void QuadcopterMovementBehaviour::StartSwaying() {
    const float left = Owner().Position().x - 2;
    const auto sway = [this, left] {
        Tween::MoveXTo(Owner(), left + 4, 4).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Yoyo);
    };
    Tween::MoveXTo(Owner(), left, 2).OnComplete({this, sway});
}

void QuadcopterMovementBehaviour::FixedUpdate() {
    if (!_isControlTypeSet) return;
    if (quadcopterControlType == IDLE) Lean(0, 0.5f);
    if (quadcopterControlType == BUTTONS) SteerSideways();
    if (quadcopterControlType == FINGER && !_errand.IsActive()) FollowFinger();
}

void QuadcopterMovementBehaviour::Update() {
    // Not every frame has a physics step, so a step would miss some releases.
    if (_isControlTypeSet && quadcopterControlType == FINGER && Input::PointerReleased()) _rigidbody2D->velocity = {};
}

void QuadcopterMovementBehaviour::FollowFinger() {
    const Vec2 place = _rigidbody2D->Position();
    const auto withinScreen = [view = GetScreen::FindCamera()->View()](Vec2 point) {
        return Vec2(std::clamp(point.x, view.min.x + padding, view.max.x - padding),
                    std::clamp(point.y, view.min.y + 2.5f * padding, view.max.y - padding));
    };
    // A fresh press may yet turn out to be a tap on a mailbox, whose errand must start from rest.
    if (Input::PointerHeld() && !Input::PointerPressed()) {
        // The bobbing left by an errand would otherwise go on writing the height against the
        // finger.
        _autopilot.Kill();
        // Speed grows with distance: with the finger at x = 4, the quadcopter at 3.3 and a
        // multiplier of 3, it is 2 * 3 = 6 units a second.
        const Vec2 wanted = (PointerWorldPoint().XY() - place + FingerOffset) * movementSpeedMultiplier;
        // Cut to what this step may cover, or it would tremble against the edge.
        _rigidbody2D->velocity = (withinScreen(place + wanted * Time::Delta()) - withinScreen(place)) / Time::Delta();
    }
    if (withinScreen(place) != place) _rigidbody2D->SetPosition(withinScreen(place));
}

void QuadcopterMovementBehaviour::SteerSideways() {
    constexpr float JustInside = 0.000001f;
    const float left = GetScreen::left() + padding + JustInside;
    const float right = GetScreen::right() - padding - JustInside;
    const Vec2 place = _rigidbody2D->Position();
    if (place.x < left || place.x > right) _rigidbody2D->SetPosition({std::clamp(place.x, left, right), place.y});

    const Vec3 pointer = PointerWorldPoint();
    if (!Input::PointerHeld() || pointer.y <= LowestSteeringY) return Lean(0, 0.5f);
    const float dx = pointer.x - place.x;
    const float x = place.x + dx * Time::Delta() * movementSpeedMultiplier;
    _rigidbody2D->MovePosition({std::clamp(x, left, right), place.y});
    Lean(-Sign(dx) * LeanDegrees, 0.8f);
}

void QuadcopterMovementBehaviour::Lean(float degrees, float seconds) {
    const bool isUnderWay = _leaning.IsActive() && degrees == _lean;
    // Callers ask at every physics step, and a tween restarted each time would never get on. The
    // angle difference goes round the circle, so 359.995 counts as level.
    if (isUnderWay || std::abs(DeltaAngle(Owner().EulerAngles().z, degrees)) < 0.01f) return;
    _leaning.Kill();
    _lean = degrees;
    _leaning = Tween::RotateTo(Owner(), {0, 0, degrees}, seconds);
}

}  // namespace Quorvel
