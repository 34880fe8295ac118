#pragma once

namespace engine {
class Registry;
}

/// The planet map, its three games and the dress-up.
void RegisterLevels(engine::Registry& registry);
