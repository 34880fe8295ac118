#pragma once

namespace engine {
class Registry;
}

namespace KUZ {

/// The panels, click components and language widgets, and the start-up hooks of the pause.
void RegisterPanels(engine::Registry& registry);

}  // namespace KUZ
