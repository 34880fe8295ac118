// Waiting on rigid bodies, and setting up particle emitters.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "extenders/vectors.h"

namespace Torvane::Extenders {

inline namespace RigidBodyExtender {

Routine WaitUntilVelocityStartChanging(Ref<RigidBody> body);
/// Exactly that value.
Routine WaitUntilVelocityHasValue(Ref<RigidBody> body, Axis2D axis, float value);
Routine WaitUntilVelocityHasValue(Ref<RigidBody> body, Vec2 value);
/// Waits for the velocity to change, and then for the body to move neither up nor down.
Routine WaitUntilFreeFallEnd(Ref<RigidBody> body);

}  // namespace RigidBodyExtender

inline namespace ParticleSystemExtender {

inline void SetEmissionRate(Ref<ParticleEmitter> emitter, int perSecond) {
    emitter->emissionRate = static_cast<float>(perSecond);
}

}  // namespace ParticleSystemExtender
}  // namespace Torvane::Extenders
