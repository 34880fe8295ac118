#pragma once

namespace engine {

class Registry;

/// Registers the engine's own components.
void RegisterEngine(Registry& registry);

}  // namespace engine
