#pragma once

namespace engine {
class Registry;
}

/// Registers this layer's components and start-up hooks.
void RegisterAdsAndDevTools(engine::Registry& registry);
/// Reads the settings of the ads and the tools at once, so that a fault in them is said before anything shows.
void CheckAdsSettings();
