#pragma once

namespace engine {
class Registry;
}

/// Registers the components of the security check.
void RegisterScanner(engine::Registry& registry);
