/*
 * Tells whether an id belongs to a component by searching through the components found.
 */
#include "extenders/invocation.h"

namespace Torvane::Extenders {

bool ActionFunkExtender::IsBehaviour(ObjectId id) {
    return std::ranges::any_of(FindComponents<Component>(true), [id](const auto& found) { return found.Id() == id; });
}

}  // namespace Torvane::Extenders
