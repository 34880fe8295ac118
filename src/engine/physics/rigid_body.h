// Bodies that the simulation moves, and what ties and pushes them.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A dynamic body falls and is stopped by solid colliders; a kinematic one only follows its velocity.
enum class BodyType { Dynamic, Kinematic };

/// Moves its object in x and y. Scripts, tweens and parents may move the object too: the body goes along, and its
/// velocity does not count that movement.
class RigidBody final : public Component {
public:
    static void Describe(Schema& schema);

    RigidBody();

    BodyType type = BodyType::Dynamic;
    /// Its y is exactly 0 while the body lies on something.
    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    /// As of the last step. The object glides there over the frames before the next, so that motion looks even.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Travels there during the next step, whatever the velocity.
    void MovePosition(Vec2 position) { _destination = position; }

private:
    friend class Simulation;

    void OnDisable() override;

    /// Movement that has been simulated but not shown yet.
    struct Lead {
        Vec2 shift;
        float turn = 0;
    };
    Lead _lead;
    std::optional<Vec2> _destination;
};

/// Ties the body of its object to another body, or with none to the place where it is first simulated.
class Joint : public Component {
public:
    static void Describe(Schema& schema);

    Ref<RigidBody> connectedBody;
    /// In this object's coordinates.
    Vec2 anchor;

protected:
    Joint();
};

/// Lets the two turn about the anchor.
class HingeJoint final : public Joint {};

/// Keeps the anchor at one distance from the other body. A script that moves this object winds the tie in or out.
class DistanceJoint final : public Joint {};

/// Pushes the dynamic bodies that touch its object's collider.
class AreaEffector final : public Component {
public:
    static void Describe(Schema& schema);

    AreaEffector();

    float forceMagnitude = 0;
    /// In the world; 0 is to the right.
    float forceAngle = 0;
};

}  // namespace engine
