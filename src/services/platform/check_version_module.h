// Asks the player to update while the Android store has a newer version.
#pragma once

#include "engine/script.h"

namespace KUZ {

/// The store's page is read once a day at most. After two weeks, refusing the update quits the game.
class CheckVersionModule {
public:
    static constexpr std::string_view dataLastCheckVersionPref = "dateVersLastCheck";
    static constexpr std::string_view firstRequereUpdatePref = "dateFirstRequereUpdate";
    static constexpr std::string_view requereUpdateVersionPref = "requereVersionUpdateStr";

    /// Runs after the first scene has loaded.
    static void StaticAwake();
    static void CheckVersion();
    static Routine DownloadVersionGooglePlay();
    /// False when the page shows no version.
    static bool ParsePage(std::string_view page);
    /// False, with nothing changed, for a text that is no dotted version number.
    static bool CompareVersion(const std::string& loadedVersion);
    static void ShowCheckResult();
    static bool IsAvailableUpdateApp();

    /// With the store's version.
    static inline StaticEvent<const std::string&> OnVersionChecked;
};

}  // namespace KUZ
