#include "space/register.h"

#include "engine/scene/registry.h"

void RegisterSpace([[maybe_unused]] engine::Registry& registry) {}
