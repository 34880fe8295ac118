// The points of a frame at which the engine's subsystems do their work.
#pragma once

#include "engine/core/callback.h"

namespace engine {

/// In the order of a frame. The scripts' own steps are noted between them.
enum class Phase {
    Outside,  ///< results from other threads and devices arrive; then scenes load
    Pointer,  ///< the interface answers the pointer
    // FixedUpdate
    Physics,  ///< once for each fixed step
    Presses,  ///< colliders and gestures answer the pointer
    // OnStart, Update, routines
    Tweens,
    Animation,
    // LateUpdate
    Layout,  ///< particles, interface layout, visibility: the last changes before drawing
    // drawing, end-of-frame waits, destruction
    End,
};

/// A subsystem joins when it is first used: `OnPhase(Phase::Tweens) += {this, &Tweens::Advance};`.
Event<>& OnPhase(Phase phase);

}  // namespace engine
