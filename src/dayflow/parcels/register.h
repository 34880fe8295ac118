#pragma once

namespace engine {
class Registry;
}

namespace Torvane {

/// Registers what the parcel games share, the waybills and the shelf game.
void RegisterParcels(engine::Registry& registry);

}  // namespace Torvane
