#pragma once

namespace engine {
class Registry;
}

namespace Quorvel {

/// Registers the street, the three flights and the moped ride.
void RegisterStreetTasks(engine::Registry& registry);

}  // namespace Quorvel
