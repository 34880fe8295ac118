#include "framework/register.h"

#include "engine/scene/registry.h"

void RegisterFramework([[maybe_unused]] engine::Registry& registry) {}
