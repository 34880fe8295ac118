#include "engine/physics/rigid_body.h"

#include "engine/physics/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

RigidBody::RigidBody() {
    Roster<RigidBody>::Join(*this);
}

void RigidBody::Describe(Schema& schema) {
    schema.Field("type", &RigidBody::type);
    schema.Field("velocity", &RigidBody::velocity);
    schema.Field("angularVelocity", &RigidBody::angularVelocity);
    schema.Field("mass", &RigidBody::mass);
    schema.Field("gravityScale", &RigidBody::gravityScale);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("angularDrag", &RigidBody::angularDrag);
    schema.Field("freezeRotation", &RigidBody::freezeRotation);
}

Vec2 RigidBody::Position() const {
    return Owner().Position().XY() + _lead.shift;
}

void RigidBody::SetPosition(Vec2 position) {
    if (position == Position()) return;
    // Only what is left of the way there is still to be shown: a body clamped at every step goes on gliding.
    const Vec2 way = position - Owner().Position().XY();
    _lead.shift = way.Length() <= _lead.shift.Length() ? way : Vec2();
    Owner().SetPositionXY(position - _lead.shift);
}

void RigidBody::OnDisable() {
    // A body removed on landing must leave its object on the ground.
    Owner().MoveBy(std::exchange(_lead, {}).shift);
}

Joint::Joint() {
    Roster<Joint>::Join(*this);
}

void Joint::Describe(Schema& schema) {
    schema.Field("connectedBody", &Joint::connectedBody);
    schema.Field("anchor", &Joint::anchor);
}

AreaEffector::AreaEffector() {
    Roster<AreaEffector>::Join(*this);
}

void AreaEffector::Describe(Schema& schema) {
    schema.Field("forceMagnitude", &AreaEffector::forceMagnitude);
    schema.Field("forceAngle", &AreaEffector::forceAngle);
}

}  // namespace engine
