/*
 * Publishes the three contact events as schema fields, and prepares the collider and the body, if
 * there is one, when the object starts.
 */
#include "framework/input/trigger_2d.h"

namespace Torvane {

void Trigger2D::Describe(Schema& schema) {
    schema.Field("TriggerEnter", &Trigger2D::TriggerEnter);
    schema.Field("TriggerStay", &Trigger2D::TriggerStay);
    schema.Field("TriggerExit", &Trigger2D::TriggerExit);
}

void Trigger2D::OnStart() {
    const auto collider = Get<Collider>();
    // Returning here leaves the body's type as it was, too.
    if (!collider) return Log::Error("The trigger \"{}\" has no collider", Owner().Path());
    collider->isTrigger = true;
    if (const auto body = Get<RigidBody>()) body->type = BodyType::Kinematic;
}

}  // namespace Torvane
