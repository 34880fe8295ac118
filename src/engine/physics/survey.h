#pragma once

#include "engine/physics/physics.h"

namespace engine {

/// What one physics step needs to know of a collider.
struct Surveyed {
    Collider* collider;
    /// The nearest on or above its object, or null.
    RigidBody* body;
    /// In the world, with the skin.
    Rect bounds;
};

/// The colliders that are switched on and not scaled to nothing, oldest first. Good until the end of the frame.
std::vector<Surveyed> SurveyColliders();

}  // namespace engine
