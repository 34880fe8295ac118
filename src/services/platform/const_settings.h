// This application in the stores: its alias, its links and its version as one number.
#pragma once

#include <cstdint>

#include "engine/platform/device.h"
#include "engine/script.h"

namespace KUZ {

/// The outside addresses of the project settings. All are empty as shipped.
struct StoreHosts {
    static void Describe(Schema& schema);
    static StoreHosts Current();

    std::string android_store;
    std::string ios_store;
    std::string ios_lookup;
    std::string link_service;
    std::string home_page;
};

class ConstSettings {
public:
    /// The package name; on iOS the store's id, which is empty while the store's record is unknown.
    static std::string GetApplicationAlias(RuntimePlatform platform = Device::Platform());
    /// The links are empty on a desktop.
    static std::string GetApplicationMarketURL();
    static std::string GetMarketURL(const std::string& app_alias);
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium, const std::string& utm_campaign,
                                  const std::string& bundleName);

    /// The digits of the version, so 103 for "1.0.3"; 1 when they make no number.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(std::string version_str);
};

}  // namespace KUZ
