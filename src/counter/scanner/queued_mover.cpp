/*
 * Slides an object towards a target a little each frame, then takes the next target from its
 * queue, or stops and calls OnLastStop when none is left. Move starts at once and drops what was
 * queued, while MoveAddQueue appends a stop without starting anything.
 */
#include "counter/scanner/queued_mover.h"

#include "counter/shared/drag_item.h"

void QueuedMover::MoveQueue::Describe(Schema& schema) {
    schema.Field("targetPosition", &MoveQueue::targetPosition);
    schema.Field("pointName", &MoveQueue::pointName);
}

void QueuedMover::Describe(Schema& schema) {
    schema.Field("moveSpeed", &QueuedMover::moveSpeed);
    schema.Field("isMoving", &QueuedMover::isMoving);
    schema.Field("moveIt", &QueuedMover::moveIt);
    schema.Field("target", &QueuedMover::target);
    schema.Field("moveQueue", &QueuedMover::moveQueue);
}

void QueuedMover::Move(const std::string& pointName) {
    Move(Find(pointName));
}

void QueuedMover::Move(Ref<SceneObject> point) {
    target = point->Position();
    moveQueue.clear();
    isMoving = moveIt = true;
}

void QueuedMover::MoveAddQueue(const std::string& pointName) {
    // The position is read now, so a point that moves later does not change the stop.
    moveQueue.push_back({Find(pointName)->Position().XY(), pointName});
}

void QueuedMover::StopMove() {
    Log::Info("stop move");
    moveQueue.clear();
    isMoving = false;
}

void QueuedMover::Update() {
    if (!isMoving || !moveIt) return;
    // At speed 2 and a frame of 0.02 seconds the step is 0.04 units. MoveTowards never overshoots,
    // which lets an arrival distance of 0 work.
    const Vec2 place = MoveTowards(Owner().Position().XY(), target.XY(), moveSpeed * Time::Delta());
    Owner().SetPosition(place);
    OnStep();
    if (Distance(place, target.XY()) > _arrivalDistance) return;

    if (moveQueue.empty()) {
        isMoving = false;
        OnLastStop();
    } else {
        // Copied out before the erase, which destroys the entry.
        target = moveQueue.front().targetPosition;
        moveQueue.erase(moveQueue.begin());
    }
}

void Conveyor::OnLastStop() {
    if (const auto load = Owner().GetInChildren<DragGame_Child>()) {
        load->parent = nullptr;
        load->Owner().SetParent({});
    }
}
