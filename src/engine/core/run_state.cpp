#include "engine/core/run_state.h"

#include <vector>

namespace engine {
namespace {

struct Made {
    void* state;
    void (*reset)(void*);
};

std::vector<Made>& MadeStates() {
    // Never destroyed: state used outside any run must stay reachable until the process ends.
    static auto& states = *new std::vector<Made>;
    return states;
}

}  // namespace

void detail::AtEndOfRun(void* state, void (*reset)(void*)) {
    MadeStates().push_back({state, reset});
}

void EndRun() {
    // A destructor may use, and so make again, state that has gone; that is then the newest and goes next.
    while (!MadeStates().empty()) {
        const Made made = MadeStates().back();
        MadeStates().pop_back();
        made.reset(made.state);
    }
}

}  // namespace engine
