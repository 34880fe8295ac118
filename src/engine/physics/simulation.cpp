/*
 * Keeps a Box2D world in agreement with the scene, steps it, and hands the result back in two
 * stages. A step mirrors bodies, solid colliders within reach and joints, runs the solver, and
 * adds the movement to each body's lead without touching the objects. Showing then pays the lead
 * out to the objects in shares, frame by frame. Copies are kept from step to step, and marks set
 * while mirroring decide which of them are dropped.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/physics/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 12;
/// Many, because a rope is pulled after its anchor by these alone.
constexpr int PositionIterations = 40;
/// A supported body that is slower than this is at rest.
constexpr float RestSpeed = 0.02f;
/// How far beyond its own step a body looks for obstacles.
constexpr float LookAhead = 0.5f;
/// Lengths that differ by less are the same, whatever rounding has done to them.
constexpr float Tolerance = 1e-3f;

b2Vec2 ToSolver(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

/// Where an object stands in the plane. The angle is that of its y axis, which mirroring leaves alone.
struct Pose {
    static Pose Of(const SceneObject& object) {
        const Affine& world = object.LocalToWorld();
        // An upright y axis (0, 1) gives 0; turned a quarter to the left it is (-1, 0), which
        // gives 90 degrees.
        return {world.origin.XY(), std::atan2(-world.y.x, world.y.y)};
    }

    Affine FromWorld() const {
        const float c = std::cos(radians), s = std::sin(radians);
        // The inverse of the pose: first the position goes to the origin, then the angle is turned
        // back. Scale is not undone, so it stays in the placement of the parts, since a solver
        // body has none.
        return Affine{{c, -s}, {s, c}} * Affine{.origin = -position};
    }

    Vec2 position;
    float radians;
};

void Place(SceneObject& object, const Pose& pose) {
    object.SetPositionXY(pose.position);
    float turn = DeltaAngle(Degrees(Pose::Of(object).radians), Degrees(pose.radians));
    if (std::abs(turn) < Tolerance) return;
    // A parent mirrored in one axis reverses the sense of a turn below it. Mirrored in both, it is
    // merely turned by half, and the product of the scales is positive again.
    if (const auto parent = object.Parent()) turn *= Sign(parent->WorldScale().x * parent->WorldScale().y);
    object.SetRotation(Quat::AboutZ(turn) * object.Rotation());
}

int DepthInTree(const SceneObject& object) {
    return object.Parent() ? DepthInTree(*object.Parent()) + 1 : 0;
}

/// A solid collider as its body sees it. While these stay equal, the fixtures can stay.
struct Part {
    static Part Of(Collider& collider, const SceneObject& carrier) {
        return {collider, collider.LocalRect(), Pose::Of(carrier).FromWorld() * collider.Owner().LocalToWorld()};
    }

    bool operator==(const Part& other) const {
        // The placement is worked out anew from world transforms at each step, so rounding alone
        // must not make it count as changed.
        const auto near = [](Vec3 a, Vec3 b) { return Distance(a.XY(), b.XY()) < Tolerance; };
        return collider == other.collider && rect.min == other.rect.min && rect.max == other.rect.max &&
               near(placement.x, other.placement.x) && near(placement.y, other.placement.y) &&
               near(placement.origin, other.placement.origin);
    }

    Ref<Collider> collider;
    Rect rect;
    Affine placement;
};

/// The solver cannot take slivers.
bool HasSubstance(const ConvexPiece& piece) {
    if (piece.count == 1) return piece.radius > b2_linearSlop;
    const b2Vec2 a = ToSolver(piece.points[1] - piece.points[0]), b = ToSolver(piece.points[2] - piece.points[1]);
    // The cross product is the area spanned by the first two edges. With a slop of 0.005, edges of
    // 1 and 0.005 at a right angle give 0.005 against 0.005025, and the piece is refused.
    return std::abs(b2Cross(a, b)) > b2_linearSlop * (a.Length() + b.Length());
}

void AddFixtures(b2Body& body, const Part& part) {
    for (const ConvexPiece& piece : part.collider->Pieces(part.placement)) {
        if (!HasSubstance(piece)) continue;
        b2Vec2 vertices[4];
        std::ranges::transform(piece.points, vertices, ToSolver);
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape* shape = &polygon;
        if (piece.count == 1) {
            circle.m_p = vertices[0];
            circle.m_radius = piece.radius;
            shape = &circle;
        } else {
            polygon.Set(vertices, piece.count);
        }
        // The solver clones the shape, so the locals may go. The density of 1 merely sets
        // proportions, which SetMass scales to the real mass.
        body.CreateFixture(shape, 1)->SetFriction(part.collider->friction);
    }
}

/// Spreads the body's mass over its shapes; one with none turns like a small disc.
void SetMass(b2Body& body, float mass) {
    constexpr float DiscInertia = 0.1f;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    mass = std::max(mass, Tolerance);
    // Inertia scales with mass: shapes that weigh 4 with an inertia of 2 give 0.5 for a body of
    // mass 1.
    data.I = body.GetFixtureList() && data.mass > 0 ? data.I * mass / data.mass : DiscInertia * mass;
    data.mass = mass;
    body.SetMassData(&data);
}

bool IsSupported(const b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching()) return true;
    }
    return false;
}

}  // namespace

/// The solver's copy of the scene. What a step has not asked for is dropped from it.
class Simulation::World {
public:
    World() {
        _world.SetAllowSleeping(false);
        const b2BodyDef fixed;
        // Joints without a connected body are tied to this one. It is not among the copies, so the
        // clean-up leaves it alone.
        _ground = _world.CreateBody(&fixed);
    }

    void Step(const std::vector<RigidBody*>& bodies, const std::vector<Surveyed>& colliders) {
        // The order matters: joints look for bodies already mirrored in this step, the clean-up
        // needs every mark set, and forces must be applied before the solver runs.
        for (RigidBody* body : bodies) Mirror(*body, colliders);
        MirrorObstacles(colliders);
        for (Joint* joint : Roster<Joint>::Live()) Mirror(*joint);
        DropUnused();
        for (AreaEffector* effector : Roster<AreaEffector>::Live()) Blow(*effector, colliders);
        _world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
        for (RigidBody* body : bodies) ReadBack(*body);
    }

    /// Runs `move`, which moves objects for the simulation's sake, without taking it for a script's winding.
    void MoveObjects(const auto& move) {
        for (auto& [joint, tie] : _ties) {
            // A difference found before the move was made by somebody else. It is noted now,
            // because the places are overwritten below.
            if (joint && tie.place != joint->Owner().LocalPosition()) tie.wound = true;
        }
        move();
        for (auto& [joint, tie] : _ties) {
            if (joint) tie.place = joint->Owner().LocalPosition();
        }
    }

private:
    struct Copy {
        b2Body* body = nullptr;
        std::vector<Part> parts;
        b2Vec2 start;
        float startRadians;
        bool used;
    };

    struct Tie {
        b2Joint* joint = nullptr;
        // In the parent's coordinates, so that a parent that carries the joint along does not wind
        // it.
        Vec3 place;
        bool wound = false;
        bool used;
    };

    Copy& Mirror(Component& source, const Pose& pose, std::vector<Part> parts) {
        Copy& copy = _copies[source];
        copy.used = true;
        // Kept so that ReadBack can take the movement of this step as a difference.
        copy.start = ToSolver(pose.position);
        copy.startRadians = pose.radians;
        if (!copy.body) {
            const b2BodyDef fixed;
            copy.body = _world.CreateBody(&fixed);
        }
        copy.body->SetTransform(copy.start, pose.radians);
        // Replacing fixtures also destroys their contacts, with what the solver has learned from
        // them, so it is done only on a change.
        if (parts != copy.parts) {
            while (b2Fixture* fixture = copy.body->GetFixtureList()) copy.body->DestroyFixture(fixture);
            for (const Part& part : parts) AddFixtures(*copy.body, part);
            copy.parts = std::move(parts);
        }
        return copy;
    }

    void Mirror(RigidBody& source, const std::vector<Surveyed>& colliders) {
        std::vector<Part> parts;
        for (const Surveyed& entry : colliders) {
            if (entry.body != &source || entry.collider->isTrigger) continue;
            parts.push_back(Part::Of(*entry.collider, source.Owner()));
        }
        // The solver goes on from the simulated pose, not the shown one: an object at x = 1 with a
        // lead of 0.2 starts at 1.2.
        const Pose pose{source.Position(), Pose::Of(source.Owner()).radians + source._lead.turn};
        b2Body& body = *Mirror(source, pose, std::move(parts)).body;
        const bool steered = source._destination.has_value();
        body.SetType(source.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
        body.SetFixedRotation(source.freezeRotation);
        SetMass(body, source.mass);
        // A steered body must cover its way in exactly one step, so gravity and drag are off. With
        // a step of 0.02 seconds, a way of 0.1 becomes a velocity of 5.
        body.SetGravityScale(steered ? 0 : source.gravityScale);
        body.SetLinearDamping(steered ? 0 : source.drag);
        body.SetAngularDamping(source.angularDrag);
        body.SetLinearVelocity(
            ToSolver(steered ? (*source._destination - pose.position) / Time::FixedDelta : source.velocity));
        body.SetAngularVelocity(source.freezeRotation ? 0 : Radians(source.angularVelocity));
    }

    /// Solid colliders with no body matter only where a dynamic body could reach them.
    void MirrorObstacles(const std::vector<Surveyed>& colliders) {
        std::vector<Rect> reaches;
        for (const auto& [collider, body, bounds] : colliders) {
            if (!body || body->type != BodyType::Dynamic || collider->isTrigger) continue;
            // Room for two steps at the present speed: at 10 units a second and a step of 0.02,
            // the reach is 0.5 + 0.4 = 0.9.
            const Vec2 reach = Vec2(1, 1) * (LookAhead + 2 * body->velocity.Length() * Time::FixedDelta);
            reaches.push_back({bounds.min - reach, bounds.max + reach});
        }
        for (const auto& [collider, body, bounds] : colliders) {
            if (body || collider->isTrigger) continue;
            if (std::ranges::none_of(reaches, [&](const Rect& reach) { return reach.Overlaps(bounds); })) continue;
            Mirror(*collider, Pose::Of(collider->Owner()), {Part::Of(*collider, collider->Owner())});
        }
    }

    b2Body* CopyOf(const Ref<RigidBody>& body) {
        const auto found = _copies.find(body);
        // An unmarked copy is left from an earlier step and about to be destroyed, so no joint may
        // be tied to it.
        return found != _copies.end() && found->second.used ? found->second.body : nullptr;
    }

    void Mirror(Joint& source) {
        const auto ownBody = source.Get<RigidBody>();
        b2Body* own = CopyOf(ownBody);
        // A body that is named but has no copy is not replaced by the ground. The joint is passed
        // over, and the clean-up destroys its tie.
        b2Body* other = source.connectedBody.Id() ? CopyOf(source.connectedBody) : _ground;
        if (!own || !other || own == other) return;

        Tie& tie = _ties[source];
        tie.used = true;
        // A solver joint cannot change its bodies, so a new connection needs a new joint.
        if (tie.joint && (tie.joint->GetBodyA() != other || tie.joint->GetBodyB() != own)) {
            _world.DestroyJoint(std::exchange(tie.joint, nullptr));
        }
        if (!tie.joint) {
            // The lead is added because the solver's body is already ahead of the shown object.
            const b2Vec2 anchor = ToSolver(source.Owner().ToWorld(source.anchor).XY() + ownBody->_lead.shift);
            b2RevoluteJointDef hinge;
            hinge.Initialize(other, own, anchor);
            b2DistanceJointDef distance;
            distance.Initialize(other, own, other == _ground ? anchor : other->GetPosition(), anchor);
            const bool isHinge = dynamic_cast<HingeJoint*>(&source) != nullptr;
            tie.joint = isHinge ? _world.CreateJoint(&hinge) : _world.CreateJoint(&distance);
            tie.place = source.Owner().LocalPosition();
        }
        // The flag stands for moves made before the last showing, the comparison for those made
        // since.
        const bool wound = std::exchange(tie.wound, false) || tie.place != source.Owner().LocalPosition();
        if (wound && tie.joint->GetType() == e_distanceJoint) {
            auto& rope = static_cast<b2DistanceJoint&>(*tie.joint);
            // The anchors already stand where the script has put them, so their distance is the
            // new length. Going from 3 to 2, the minimum drops to 0 first, or it would hold the
            // maximum at 3.
            const float length = rope.SetLength(b2Distance(rope.GetAnchorA(), rope.GetAnchorB()));
            // Each limit is clamped by the other.
            rope.SetMinLength(0);
            rope.SetMaxLength(length);
            rope.SetMinLength(length);
        }
    }

    void DropUnused() {
        // Ties first: destroying a body would free them.
        std::erase_if(_ties, [this](const auto& entry) {
            if (!entry.second.used) _world.DestroyJoint(entry.second.joint);
            return !entry.second.used;
        });
        std::erase_if(_copies, [this](const auto& entry) {
            if (!entry.second.used) _world.DestroyBody(entry.second.body);
            return !entry.second.used;
        });
        // Cleared for the next step, in which each source has to ask again.
        for (auto& [joint, tie] : _ties) tie.used = false;
        for (auto& [source, copy] : _copies) copy.used = false;
    }

    void Blow(const AreaEffector& effector, const std::vector<Surveyed>& colliders) {
        const auto area = effector.Get<Collider>();
        if (!area || !area->IsActiveAndEnabled()) return;
        const Vec3 force = Quat::AboutZ(effector.forceAngle) * Vec3(effector.forceMagnitude, 0);
        std::vector<RigidBody*> pushed;
        for (const auto& [collider, body, bounds] : colliders) {
            // A body with several colliders in the area is pushed once.
            if (!body || std::ranges::count(pushed, body) > 0 || !area->Touches(*collider)) continue;
            pushed.push_back(body);
            _copies.at(body).body->ApplyForceToCenter(ToSolver(force.XY()), true);
        }
    }

    void ReadBack(RigidBody& target) {
        const Copy& copy = _copies.at(target);
        // Added to what is still unshown, because the step began at the end of that: 0.05 left
        // over and 0.2 simulated make 0.25.
        target._lead.shift += FromSolver(copy.body->GetPosition() - copy.start);
        target._lead.turn += copy.body->GetAngle() - copy.startRadians;
        target.angularVelocity = Degrees(copy.body->GetAngularVelocity());
        // The destination serves one step. The velocity that carried the body there is not written
        // back, so the body keeps the one it had.
        if (std::exchange(target._destination, std::nullopt)) return;
        target.velocity = FromSolver(copy.body->GetLinearVelocity());
        if (std::abs(target.velocity.y) < RestSpeed && IsSupported(*copy.body)) target.velocity.y = 0;
    }

    b2World _world{ToSolver(Physics::Gravity)};
    b2Body* _ground;
    std::map<Ref<Component>, Copy> _copies;
    std::map<Ref<Joint>, Tie> _ties;
};

Simulation::Simulation() = default;
// Defined here because destroying the world needs its complete type.
Simulation::~Simulation() = default;

void Simulation::Step(const std::vector<Surveyed>& colliders) {
    const auto bodies = Roster<RigidBody>::Live();
    // With no live body the whole solver world goes, ties included; the next body starts with a
    // new one.
    if (bodies.empty()) return _world.reset();
    if (!_world) _world = std::make_unique<World>();
    _world->Step(bodies, colliders);
    _secondsAhead += Time::FixedDelta;
}

void Simulation::Show(float seconds) {
    if (!_world || seconds <= 0) return;
    // A share of what is left, which makes even strides: with 0.02 seconds ahead and frames of
    // 0.005, it is a quarter, then a third of the rest, then a half, then all.
    const float share = seconds < _secondsAhead ? seconds / _secondsAhead : 1;
    _secondsAhead = std::max(0.0f, _secondsAhead - seconds);

    // All goals are taken before any object moves, and parents move first, as one body may hang below another.
    std::vector<std::pair<SceneObject*, Pose>> goals;
    for (RigidBody* body : Roster<RigidBody>::Live()) {
        auto& [shift, turn] = body->_lead;
        // A kinematic body with nothing to show gets no goal and is carried along by a parent that
        // moves here. A dynamic one gets its present pose as its goal and is put back there.
        if (body->type == BodyType::Kinematic && shift == Vec2() && turn == 0) continue;
        const Pose pose = Pose::Of(body->Owner());
        goals.push_back({&body->Owner(), {pose.position + shift * share, pose.radians + turn * share}});
        shift *= 1 - share;
        turn *= 1 - share;
    }
    std::ranges::stable_sort(goals, {}, [](const auto& goal) { return DepthInTree(*goal.first); });
    _world->MoveObjects([&] {
        for (const auto& [object, pose] : goals) Place(*object, pose);
    });
}

}  // namespace engine
