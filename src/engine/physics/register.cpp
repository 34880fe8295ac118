/*
 * Registers the physics components and hooks physics into two phases of the frame: one simulates
 * and reports contacts, the other shows the movement and reads the pointer.
 */
#include "engine/physics/register.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/physics/contacts.h"
#include "engine/physics/gestures.h"
#include "engine/physics/pressable.h"
#include "engine/physics/simulation.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

RunState<Simulation> simulation;

void Step() {
    // The step leaves the objects where they are, so one survey serves both.
    const auto colliders = SurveyColliders();
    simulation->Step(colliders);
    ReportContacts(colliders);
}

}  // namespace

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider, CircleCollider, PolygonCollider, BoxVolume>();
    registry.Add<RigidBody, HingeJoint, DistanceJoint, AreaEffector, Pressable>();
    OnPhase(Phase::Physics) += &Step;
    // Added before the pointer reading, so that a press is tested against objects already moved
    // for this frame.
    OnPhase(Phase::Presses) += [] { simulation->Show(Time::Delta()); };
    OnPhase(Phase::Presses) += &Gestures::ReadPointer;
}

}  // namespace engine
