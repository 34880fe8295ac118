#pragma once

namespace engine {
class Registry;
}

/// Registers the capsule drop's components, and the helpers that it builds on.
void RegisterCapsuleDrop(engine::Registry& registry);
