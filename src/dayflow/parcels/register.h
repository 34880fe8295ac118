#pragma once

namespace engine {
class Registry;
}

namespace Torvane {

/// Registers the parcel games and the waybills.
void RegisterParcels(engine::Registry& registry);

}  // namespace Torvane
