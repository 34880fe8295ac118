#include "ads_devtools/register.h"

#include "engine/scene/registry.h"

void RegisterAdsAndDevTools([[maybe_unused]] engine::Registry& registry) {}
