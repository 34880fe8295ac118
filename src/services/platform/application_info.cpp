#include "services/platform/application_info.h"

#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

RunState<std::optional<ApplicationInfo>> current;

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
    if (*current) return *current;
    Utils::Try("Read AppStore Info from Cache", [] {
        const auto file = Device::CacheFolder() / "AppStoreInfo.json";
        if (std::filesystem::exists(file)) *current = FromJson(Json::Parse(ReadFile(file)));
    });
    return *current ? *current : GetCurrentFromResources(Device::Platform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(RuntimePlatform platform) {
    if (platform == RuntimePlatform::Desktop) return std::nullopt;
    const auto text = Resources::LoadText(platform == RuntimePlatform::Ios ? "iOSAppStoreInfo" : "AndroidAppStoreInfo");
    if (!text || text->empty()) return std::nullopt;
    const bool read = Utils::Try("Read AppStore Info from Resources", [&] { *current = FromJson(Json::Parse(*text)); });
    return read ? *current : std::nullopt;
}

ApplicationInfo ApplicationInfo::FromJson(const Json& json) {
    if (!json.IsObject()) throw JsonError("an application's record must be an object");
    ApplicationInfo info{.artworkUrl100 = json["artworkUrl100"].Text(),
                         .trackName = json["trackName"].Text(),
                         .description = json["description"].Text(),
                         .trackId = json["trackId"].Text(),
                         .artistId = json["artistId"].Text(),
                         .version = json["version"].Text(),
                         .bundleId = json["bundleId"].Text()};
    for (const Json& url : json["ipadScreenshotUrls"].Items()) info.ipadScreenshotUrls.push_back(url.Text());
    return info;
}

Json ApplicationInfo::ToJson() const {
    return Json()
        .Set("artworkUrl100", artworkUrl100)
        .Set("ipadScreenshotUrls", Json::Array(ipadScreenshotUrls.begin(), ipadScreenshotUrls.end()))
        .Set("trackName", trackName)
        .Set("description", description)
        .Set("trackId", trackId)
        .Set("artistId", artistId)
        .Set("version", version)
        .Set("bundleId", bundleId);
}

}  // namespace KUZ
