/*
 * Instantiates the argument-free callback and event once, for the header's extern declarations.
 */
#include "engine/core/callback.h"

namespace engine {

template class Callback<>;
template class Event<>;

}  // namespace engine
