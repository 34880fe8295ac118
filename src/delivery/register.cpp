#include "delivery/register.h"

#include "delivery/capsule/register.h"
#include "engine/scene/registry.h"

void RegisterDelivery(engine::Registry& registry) {
    RegisterCapsuleDrop(registry);
}
