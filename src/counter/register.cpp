#include "counter/register.h"

#include "engine/scene/registry.h"

void RegisterCounter([[maybe_unused]] engine::Registry& registry) {}
