/*
 * Pairs each usable collider with the body that carries it and with slightly enlarged world
 * bounds, reading both rosters afresh on each call.
 */
#include "engine/physics/survey.h"

#include "engine/physics/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::vector<Surveyed> SurveyColliders() {
    const auto bodies = Roster<RigidBody>::Live();
    const auto bodyOf = [&](const SceneObject* object) -> RigidBody* {
        for (; object; object = object->Parent().Get()) {
            for (RigidBody* body : bodies) {
                if (&body->Owner() == object) return body;
            }
        }
        return nullptr;
    };

    std::vector<Surveyed> survey;
    for (Collider* collider : Roster<Collider>::Live()) {
        const Rect bounds = collider->WorldBounds().XY();
        // Negated, so that a NaN size is skipped too.
        if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) continue;
        // Half the skin on each side: two bounds meet once their gap is down to one full Skin.
        const Vec2 skin = Vec2(1, 1) * (Collider::Skin / 2);
        survey.push_back({collider, bodyOf(&collider->Owner()), {bounds.min - skin, bounds.max + skin}});
    }
    return survey;
}

}  // namespace engine
