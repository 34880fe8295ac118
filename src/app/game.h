// Putting the game together: what its two programs and its tests share.
#pragma once

#include <string>

#include "engine/engine.h"

namespace app {

/// Options that find the shipped assets; the caller adds a data folder.
engine::EngineOptions DefaultOptions();

/// Makes `scene` the first scene after the start-up scene.
void SetFirstScene(engine::EngineOptions& options, const std::string& scene);

/// Where progress is kept when no folder is given: under XDG_DATA_HOME, else the home folder. Only a whole path will
/// do, for an empty or relative one would put progress in the root or the working folder. Throws when there is none.
std::string UserDataFolder();

/// Registers every module with the running engine and returns the scene to start it with.
/// Throws when the settings name a first scene that does not exist.
std::string RegisterGame();

}  // namespace app
