#pragma once

#include <string>

#include "engine/engine.h"

namespace engine {

/// Opens the window and plays from `scene` until the game quits, the window is closed or the process is asked to end.
void PlayInWindow(Engine& engine, const std::string& title, const std::string& iconFile, const std::string& scene);

}  // namespace engine
