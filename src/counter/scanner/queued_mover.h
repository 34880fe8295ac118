// Things that slide in straight lines from point to point.
#pragma once

#include "engine/script.h"

class QueuedMover : public Component {
public:
    struct MoveQueue {
        static void Describe(Schema& schema);

        Vec2 targetPosition;
        std::string pointName;
    };

    static void Describe(Schema& schema);

    /// World units a second.
    float moveSpeed = 2;
    /// It runs while both are set.
    bool isMoving = false;
    bool moveIt = false;
    Vec3 target;
    std::vector<MoveQueue> moveQueue;

    // Both empty the queue.
    void Move(const std::string& pointName);
    void Move(Ref<SceneObject> point);
    void MoveAddQueue(const std::string& pointName);
    bool MoveCheck() const { return isMoving; }
    void ContinueMove() { isMoving = true; }
    void StopMove();

protected:
    explicit QueuedMover(float arrivalDistance = 0) : _arrivalDistance(arrivalDistance) {}

    virtual void OnStep() {}
    virtual void OnLastStop() {}

private:
    void Update() final;

    float _arrivalDistance;
};

/// Carries a draggable thing along, and lets go of it at the last stop.
class Conveyor final : public QueuedMover {
public:
    Conveyor() { moveIt = true; }

private:
    void OnLastStop() override;
};
