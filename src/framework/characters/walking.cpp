/*
 * Moves a character in routines and announces each movement through `StartedWalk` and
 * `FinishedWalk`. The component listens to both events itself: the first starts the animation and
 * turns the character, the second stops the animation and turns it to the middle of the screen.
 * The walks to points and markers leave the motion to `MoveWithSpeed`, while the walk along an
 * axis and the walk in a direction set the position themselves, frame by frame.
 */
#include "framework/characters/walking.h"

#include "engine/render/screen.h"
#include "extenders/collections.h"
#include "extenders/motion.h"

namespace Torvane {

using namespace Extenders;

namespace {

constexpr float AxisArrivalDistance = 0.025f;

// An empty result has already been logged, so callers only have to give up the rest of their walk.
std::optional<Vec2> MarkerNamed(const std::string& name) {
    if (const auto marker = Find(name)) return marker->Position().XY();
    Log::Error("There is no \"{}\" to walk to.", name);
    return std::nullopt;
}

std::string TextOf(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

}  // namespace

void WalkingBehavior::Describe(Schema& schema) {
    schema.Field("WalkSpeed", &WalkingBehavior::_walkSpeed);
}

void WalkingBehavior::OnCreate() {
    StartedWalk += {this, &WalkingBehavior::OnStartMove};
    FinishedWalk += {this, &WalkingBehavior::OnFinishMove};
    FinishedWalk += {this, &WalkingBehavior::SetOpinionDirectionAuto};
}

void WalkingBehavior::SetWalkSpeed(float speed) {
    _walkSpeed = speed;
    SetWalkSpeedParameter(speed);
}

// Half a turn about the y axis mirrors the character. Its turns about the other two axes are reset
// to zero.
void WalkingBehavior::SetOpinionDirection(Direction direction) {
    Owner().SetEulerAngles({0, direction == Direction::Left ? 180.0f : 0.0f, 0});
}

// Only x counts: from x = 3 a point at x = 1 gives -2, hence left. A point straight above or below
// gives 0, hence right.
void WalkingBehavior::SetOpinionDirection(Vec3 point) {
    FaceAlong(point.x - Owner().Position().x);
}

void WalkingBehavior::FaceAlong(float x) {
    SetOpinionDirection(x < 0 ? Direction::Left : Direction::Right);
}

void WalkingBehavior::OnStartMove(Vec3 vector) {
    PlayWalkingAnimation(true);
    if (vector.Length() == 1) {
        FaceAlong(vector.x);
    } else {
        SetOpinionDirection(vector);
    }
}

void WalkingBehavior::OnFinishMove() {
    Status = "Stay";
    PlayWalkingAnimation(false);
}

void WalkingBehavior::SetOpinionDirectionAuto() {
    // Whole pixels are enough here: widths of 1920 and 1921 both give 960. The height can stay 0
    // because only the x of the world point is used.
    const int middle = Screen::Width() / 2;
    SetOpinionDirection(Camera::Main()->ScreenToWorld({static_cast<float>(middle), 0}));
}

// Done when a walk is asked for and not at its first step, so that a walk may run on this very component.
void WalkingBehavior::StartOver(std::string status) {
    StopAllRoutines();
    Status = std::move(status);
}

// Listeners to `FinishedWalk` still find `IsWalking` true here, unlike in `StopWalking`.
void WalkingBehavior::Finish() {
    FinishedWalk();
    IsWalking = false;
}

// The flag is cleared before the event, so whatever a listener writes to `IsWalking` survives.
void WalkingBehavior::StopWalking() {
    IsWalking = false;
    FinishedWalk();
}

Routine WalkingBehavior::Walk(Vec2 targetPos) {
    StartOver("Walk: " + TextOf(targetPos));
    return WalkToDestination(targetPos);
}

Routine WalkingBehavior::Walk(std::string distanationObjName) {
    StartOver("Walk: " + distanationObjName);
    // A list of one gives a missing marker the same treatment as in `WalkAll`.
    return WalkInLegs({std::move(distanationObjName)});
}

Routine WalkingBehavior::WalkAll(std::vector<std::string> distanationObjsName) {
    StartOver("WalkAll: " + CollectionsExtender::ToStringAll(distanationObjsName));
    return WalkInLegs(std::move(distanationObjsName));
}

Routine WalkingBehavior::WalkAllNonStop(std::vector<std::string> distanationObjsName) {
    StartOver("WalkAllNonStop: " + CollectionsExtender::ToStringAll(distanationObjsName));
    return WalkThrough(std::move(distanationObjsName));
}

// Each leg that moves raises its own pair of events, so the character stops its animation and
// turns to the middle between markers. A marker is looked up only when its leg begins, and a
// missing one drops the legs after it.
Routine WalkingBehavior::WalkInLegs(std::vector<std::string> names) {
    for (const std::string& name : names) {
        const auto point = MarkerNamed(name);
        if (!point) break;
        co_await WalkToDestination(*point);
    }
}

// `StartedWalk` comes with every leg, but `FinishedWalk` only after the last, so three markers
// ahead give three starts and one finish. The animation therefore runs on through the turns.
Routine WalkingBehavior::WalkThrough(std::vector<std::string> names) {
    IsWalking = true;
    for (const std::string& name : names) {
        const auto point = MarkerNamed(name);
        if (!point) co_return;
        if (*point == Owner().Position().XY()) continue;
        StartedWalk(*point);
        co_await TransformExtender::MoveWithSpeed(Owner(), *point, _walkSpeed);
    }
    Finish();
}

Routine WalkingBehavior::WalkToDestination(Vec2 destination) {
    Status = "WalkToDestination: " + TextOf(destination);
    if (destination == Owner().Position().XY()) co_return;
    IsWalking = true;
    StartedWalk(destination);
    co_await TransformExtender::MoveWithSpeed(Owner(), destination, _walkSpeed);
    StopWalking();
}

Routine WalkingBehavior::WalkToObjByAxisWithSpeed(Ref<SceneObject> objToWalk, Axis3D axis, float intend) {
    Status = fmt::format("WalkToObjByAxisWithSpeed. obj: {} axis:{}", objToWalk->name, EnumName(axis));
    IsWalking = true;
    const Vec3 heading = (objToWalk->Position() - Owner().Position()).Normalized();
    StartedWalk(heading);
    FaceAlong(heading.x);  // rounding may have made the heading look like a point

    // Read once, so a later `SetWalkSpeed` does not change this walk. `WalkOnDirectionWhile` reads
    // the speed in every frame.
    const float speed = _walkSpeed;
    while (true) {
        const Vec3 here = Owner().Position();
        // Worked out anew in each frame, so a moving object is followed. With the object at x = 4,
        // an `intend` of -1 and the X axis, a character at (0, 2) heads for (3, 2) and keeps its
        // height.
        const float coordinate = Vector3Extender::GetValueOfAxis(objToWalk->Position(), axis) + intend;
        const Vec2 goal = Vector3Extender::SetValueOfAxis(here, coordinate, axis).XY();
        if (Distance(here.XY(), goal) <= AxisArrivalDistance) break;
        Owner().SetPosition(MoveTowards(here.XY(), goal, speed * Time::Delta()));
        co_await NextFrame();
    }
    Finish();
}

Routine WalkingBehavior::WalkOnDirectionWhile(Vec3 direction, std::function<bool()> condition) {
    Status = "WalkOnDirectionWhile " + TextOf(direction.XY());
    IsWalking = true;
    // Normalizing makes the pace independent of the length passed in: (3, 4, 0) becomes (0.6, 0.8,
    // 0), and at speed 5 a frame of 0.02 seconds moves the character 0.1 units.
    const Vec3 heading = direction.Normalized();
    StartedWalk(heading);
    FaceAlong(heading.x);
    // The condition is asked before each step. If it is false at the outset, the character stays
    // put, yet both events are raised.
    while (condition()) {
        Owner().MoveBy(heading * _walkSpeed * Time::Delta());
        co_await NextFrame();
    }
    Finish();
}

}  // namespace Torvane
