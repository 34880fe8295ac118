// Fills the ads service's promotion card with the first game on the maker's store page.
#pragma once

#include "services/platform/application_info.h"

namespace KUZ {

/// Whatever fails, the service is left with a card: the fresh one, else the cached one, else that of the settings.
class LastPageAd {
public:
    static constexpr std::string_view updateTargetTimeStampPref = "LastPageAdTaregetUpdaeTime";
    static constexpr std::string_view cacheTargetInfoFile = "LastPageAdTargetInfo.json";

    /// Reads the store at most every two days. Needs the manager of `AdsManager`.
    static void Init();
    static bool TryInitFromCache();

    static void OnMostImportantAppLoaded(const std::optional<std::string>& appId);
    static void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info);
};

}  // namespace KUZ
