// What a store says about one application.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/json.h"

namespace KUZ {

/// The fields are named as in the answers of the iOS lookup service.
struct ApplicationInfo {
    /// This application's record, from the cache folder or else from the resources. Kept once found.
    static std::optional<ApplicationInfo> GetCurrent();
    static std::optional<ApplicationInfo> GetCurrentFromResources(engine::RuntimePlatform platform);

    /// Throws `JsonError` for anything but an object.
    static ApplicationInfo FromJson(const engine::Json& json);
    engine::Json ToJson() const;

    const std::string& name() const { return trackName; }
    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& accountId() const { return artistId; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    bool operator==(const ApplicationInfo&) const = default;

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    /// The publisher: an id on iOS, the path of its page on Android.
    std::string artistId;
    std::string version;
    std::string bundleId;
};

}  // namespace KUZ
