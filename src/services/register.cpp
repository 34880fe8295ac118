#include "services/register.h"

#include "engine/scene/registry.h"

void RegisterServices([[maybe_unused]] engine::Registry& registry) {}
