/*
 * Tests a body's velocity again and again through Until, and builds the free-fall wait from two
 * simpler waits.
 */
#include "extenders/bodies.h"

namespace Torvane::Extenders {
inline namespace RigidBodyExtender {

Routine WaitUntilVelocityStartChanging(Ref<RigidBody> body) {
    const Vec2 start = body->velocity;
    co_await Until([=] { return body->velocity != start; });
}

Routine WaitUntilVelocityHasValue(Ref<RigidBody> body, Axis2D axis, float value) {
    co_await Until([=] { return GetValueOfAxis(body->velocity, axis) == value; });
}

Routine WaitUntilVelocityHasValue(Ref<RigidBody> body, Vec2 value) {
    co_await Until([=] { return body->velocity == value; });
}

Routine WaitUntilFreeFallEnd(Ref<RigidBody> body) {
    co_await WaitUntilVelocityStartChanging(body);
    // A body at rest already has a vertical speed of 0, so without the wait above this one would
    // be met before the fall began.
    co_await WaitUntilVelocityHasValue(body, Axis2D::Y, 0);
}

}  // namespace RigidBodyExtender
}  // namespace Torvane::Extenders
