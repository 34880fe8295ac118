#pragma once

#include <deque>

#include "dayflow/shared/player_type.h"
#include "engine/script.h"

namespace engine {
class Animator;
}

/// Each name is also that of an animator's bool.
enum class WalkAnimType { Walk, SpecRun, Run, BagWalk };
enum class WalkDirection { left, right, none, inverse };

/// Walks a character in straight lines from point to point, and says which member of the family it is.
class PlayerController final : public Component {
public:
    using OnAnimationEvent = Callback<>;
    struct WalkQueue {
        Vec2 targetPosition;
        std::string pointName;
    };

    static void Describe(Schema& schema);

    static inline StaticEvent<> OnAnimationEnded;

    PlayerType playerType = PlayerType::tAvi;
    Vec3 defaultPlayerSize;
    /// World units a second.
    float walkSpeed = 4.5f;
    std::deque<WalkQueue> list_WalkQueue;
    /// On this object, or on its puppet.
    Ref<Animator> animPlayer;
    Ref<Animator> playerAnim;
    WalkAnimType currentWalkAnimType = WalkAnimType::Walk;
    bool walkNow = false;
    Vec2 targetPosition;
    Vec2 targetPlayerSize;
    /// The seconds that a change of scale by 1 takes: the length of the last walk that named a scale.
    float distanseForScale = 0;

    // For a game that keeps a score; the walker reads none of them.
    float points = 0;
    int playerScore = 0;
    int wayHash = 0;

    // Every walk empties the queue, so add further points afterwards.

    void Walk(const std::string& pointName);
    void Walk(const std::string& pointName, float targetScale);
    void Walk(Vec2 targetPos);
    void Walk(float xDistance, float yDistance = 0) { Walk(Owner().Position().XY() + Vec2(xDistance, yDistance)); }
    void WalkAddQueue(const std::string& pointName);
    /// Leaves the animator's "Walking" as it is.
    void WalkStop(WalkDirection direction);
    bool WalkCheck() const { return walkNow; }
    void WalkSetWalkAnimType(WalkAnimType type) { currentWalkAnimType = type; }
    void AutoSetDirection(Vec2 point) { FaceRight(point.x > Owner().Position().x); }

private:
    void OnCreate() override;
    void Update() override;

    void FaceRight(bool right) { Owner().SetEulerAngles({0, right ? 0.0f : 180.0f, 0}); }
    Routine VaryAnimationSpeed();
};
