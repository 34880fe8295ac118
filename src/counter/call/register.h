#pragma once

namespace engine {
class Registry;
}

/// Registers the components of the call task.
void RegisterCall(engine::Registry& registry);
