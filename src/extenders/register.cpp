#include "extenders/register.h"

#include "engine/scene/registry.h"

void RegisterExtenders([[maybe_unused]] engine::Registry& registry) {}
