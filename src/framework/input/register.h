#pragma once

namespace engine {
class Registry;
}

namespace Torvane {

/// Registers the responders and the trigger. Checkers are never authored.
void RegisterInput(engine::Registry& registry);

}  // namespace Torvane
