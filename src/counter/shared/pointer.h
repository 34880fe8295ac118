// What lies under the child's finger, for the games that read the pointer themselves.
#pragma once

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/script.h"

inline Vec2 PointerPoint() {
    return PointerWorldPoint().XY();
}

/// The colliders that a press of this frame has landed on, in query order. The interface keeps a press to itself.
inline std::vector<Ref<Collider>> PressedColliders() {
    if (!Input::PointerPressed() || Input::IsPointerOverInterface()) return {};
    return Physics::AllAt(PointerPoint());
}
