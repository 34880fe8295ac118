#include "delivery/register.h"

#include "engine/scene/registry.h"

void RegisterDelivery([[maybe_unused]] engine::Registry& registry) {}
