/*
 * Adds the street tasks, then the capsule drop, to one registry.
 */
#include "delivery/register.h"

#include "delivery/capsule/register.h"
#include "delivery/street/register.h"

void RegisterDelivery(engine::Registry& registry) {
    Quorvel::RegisterStreetTasks(registry);
    RegisterCapsuleDrop(registry);
}
