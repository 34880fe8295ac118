#include "space/register.h"

#include "engine/scene/registry.h"
#include "space/levels/register.h"

void RegisterSpace(engine::Registry& registry) {
    RegisterLevels(registry);
}
