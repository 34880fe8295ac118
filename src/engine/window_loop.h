#pragma once

#include <string>

#include "engine/engine.h"

namespace engine {

/// Opens the window and plays from `scene` until the game quits, the window is closed or the process is asked to end.
void PlayInWindow(Engine& engine, const std::string& title, const std::string& iconFile, const std::string& scene);

/// Shows a short message in a small window of its own and waits until it is closed; where no window can open, returns
/// at once.
void ShowMessage(const std::string& title, const std::string& message);

}  // namespace engine
