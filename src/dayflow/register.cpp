#include "dayflow/register.h"

#include "engine/scene/registry.h"

void RegisterDayFlow([[maybe_unused]] engine::Registry& registry) {}
