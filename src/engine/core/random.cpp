/*
 * Holds the generator behind `Random`, made anew with seed 0 each run.
 */
#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace engine {
namespace {
RunState<Generator> global;
}

Generator& Random::Global() {
    return *global;
}

}  // namespace engine
