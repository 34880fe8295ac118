/*
 * Keeps one event per phase, indexed by the phase's number, for subsystems to join.
 */
#include "engine/core/frame.h"

#include <array>

namespace engine {
namespace {
RunState<std::array<Event<>, static_cast<int>(Phase::End) + 1>> phases;
}

Event<>& OnPhase(Phase phase) {
    return (*phases)[static_cast<int>(phase)];
}

}  // namespace engine
