/*
 * Walks a character to a target and on through a queue of further points, turning it towards each
 * one. The Walk overloads set the target and size and empty the queue; Update then takes one step
 * a frame, eases the scale and fetches the next point on arrival. WalkStop ends the walk early and
 * may turn the character.
 */
#include "counter/shared/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"

void PlayerController::Describe(Schema& schema) {
    schema.Field("playerType", &PlayerController::playerType);
    schema.Field("walkSpeed", &PlayerController::walkSpeed);
    schema.Field("currentWalkAnimType", &PlayerController::currentWalkAnimType);
}

void PlayerController::OnCreate() {
    animPlayer = playerAnim = Owner().GetInChildren<Animator>(true);
    defaultPlayerSize = Owner().LocalScale();
    if (playerType == PlayerType::other) Start(VaryAnimationSpeed());
}

Routine PlayerController::VaryAnimationSpeed() {
    while (true) {
        animPlayer->speed = Random::Range(0.6f, 1.5f);
        co_await Seconds(static_cast<float>(Random::Range(3, 6)));
    }
}

void PlayerController::Walk(const std::string& pointName) {
    Walk(Find(pointName)->Position().XY());
}

void PlayerController::Walk(const std::string& pointName, float targetScale) {
    Walk(pointName);
    // The plain Walk has just reset the target size to the default, so the factor applies to that
    // and does not build up over several walks.
    targetPlayerSize *= targetScale;
    distanseForScale = Distance(Owner().Position().XY(), targetPosition);
}

void PlayerController::Walk(Vec2 targetPos) {
    targetPosition = targetPos;
    targetPlayerSize = defaultPlayerSize.XY();
    AutoSetDirection(targetPos);
    list_WalkQueue.clear();
    walkNow = true;
}

void PlayerController::WalkAddQueue(const std::string& pointName) {
    // The position is read now, so a point that moves later is still walked to at its old place.
    // Queueing does not start a walk by itself.
    list_WalkQueue.push_back({Find(pointName)->Position().XY(), pointName});
}

void PlayerController::WalkStop(WalkDirection direction) {
    if (direction == WalkDirection::inverse) {
        // An angle of 0 faces right, so a character at any other angle is turned right, and one at
        // 0 left.
        FaceRight(Owner().EulerAngles().y != 0);
    } else if (direction != WalkDirection::none) {
        FaceRight(direction == WalkDirection::right);
    }
    walkNow = false;
    animPlayer->SetBool(EnumName(currentWalkAnimType), false);
}

void PlayerController::Update() {
    if (!walkNow) return;
    animPlayer->SetBool(EnumName(currentWalkAnimType), true);
    animPlayer->SetBool("Walking", true);

    const Vec2 position = MoveTowards(Owner().Position().XY(), targetPosition, walkSpeed * Time::Delta());
    Owner().SetPosition(position);
    // With a distance of 4 the scale changes by 0.25 a second. A distance of 0, as before any walk
    // with a scale, would divide by zero, so the size is reached in one step instead.
    const float scaleStep = distanseForScale == 0 ? INFINITY : Time::Delta() / distanseForScale;
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale().XY(), targetPlayerSize, scaleStep));
    // The exact comparison relies on MoveTowards ending on the target itself, not just near it.
    if (position != targetPosition) return;

    if (list_WalkQueue.empty()) {
        walkNow = false;
        animPlayer->SetBool("Walking", false);
    } else {
        targetPosition = list_WalkQueue.front().targetPosition;
        AutoSetDirection(targetPosition);
        list_WalkQueue.pop_front();
    }
}
