#pragma once

namespace engine {
class Registry;
}

/// Registers this layer's components and start-up hooks.
void RegisterFramework(engine::Registry& registry);
