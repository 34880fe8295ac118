// What falls towards the rocket: sets of planets, each with a coin.
#pragma once

#include "engine/script.h"

namespace engine {
class Collider;
}

class Coin final : public Component {
public:
    /// Brings a hidden coin back, seven times in twenty.
    void Activate();
    void DeActivate();
    void Collect(Ref<SceneObject> obj);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Collider> thisCollider;
};

/// Its direct children are planets (tag "planetObstacle") and places for its coin (tag "coin").
class FlightObstacle final : public Component {
public:
    static inline StaticEvent<Ref<FlightObstacle>> OnObstacleReachScreenBottom;

    void Init();
    /// Draws new planets and a new place for the coin, and waits, inactive, for its next turn.
    void UpdateSet();
    void CheckPosition();

private:
    void Update() override;

    std::vector<Ref<Sprite>> spriteRenderers;
    std::vector<Ref<SceneObject>> coinsList;
    Ref<Coin> coin;
};

/// Spins at a rate of its own.
class ObstaclePlanet final : public Component {
public:
    float rotationRate = 0;

    void SetRotation() { rotationRate = Random::Range(5.0f, 130.0f); }

private:
    void OnStart() override { SetRotation(); }
    void Update() override { Owner().Rotate({0, 0, rotationRate * Time::Delta()}); }
};

class OrbitRotator final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("speed", &OrbitRotator::speed); }

    /// Degrees a second.
    float speed = 0.2f;

private:
    void Update() override { Owner().Rotate({0, 0, speed * Time::Delta()}); }
};
