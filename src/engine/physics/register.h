#pragma once

namespace engine {

class Registry;

/// Registers the physics components and gives physics its places in the frame.
void RegisterPhysics(Registry& registry);

}  // namespace engine
