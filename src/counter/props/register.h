#pragma once

namespace engine {
class Registry;
}

/// Registers the props' components.
void RegisterCounterProps(engine::Registry& registry);
