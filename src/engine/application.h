// The running program, as scripts see it.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/data.h"
#include "engine/platform/store.h"

namespace engine {

class Application {
public:
    /// The resource "ProjectSettings" with the settings file of the command line laid over it.
    static const Data& Settings();
    /// Whether the settings switch the developer's keys and tools on.
    static bool IsDeveloper();
    static const std::string& Version();

    /// Where progress is kept.
    static const std::string& DataFolder();
    static const std::string& FontFolder();

    /// Ends the game after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Raised after the components have been told.
    static inline StaticEvent<bool> Paused;
    static inline StaticEvent<bool> Focused;
    static inline StaticEvent<> Quitting;
};

/// The player's stored values. The engine saves them on pause and on quitting.
Store& Prefs();
/// Saves now; a failure is logged, and play goes on.
void SavePrefs();

}  // namespace engine
