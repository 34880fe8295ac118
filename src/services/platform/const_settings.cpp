#include "services/platform/const_settings.h"

#include <charconv>

#include "engine/application.h"
#include "services/platform/application_info.h"

namespace KUZ {
namespace {

std::string Parameter(const std::string& lead, const std::string& value) {
    return value.empty() ? "" : lead + value;
}

}  // namespace

void StoreHosts::Describe(Schema& schema) {
    schema.Field("android_store", &StoreHosts::android_store);
    schema.Field("ios_store", &StoreHosts::ios_store);
    schema.Field("ios_lookup", &StoreHosts::ios_lookup);
    schema.Field("link_service", &StoreHosts::link_service);
    schema.Field("home_page", &StoreHosts::home_page);
}

StoreHosts StoreHosts::Current() {
    return Application::Settings()["store_hosts"].Or(StoreHosts{});
}

std::string ConstSettings::GetApplicationAlias(RuntimePlatform platform) {
    const std::string& package = Device::Facts().applicationId;
    if (platform != RuntimePlatform::Ios) return package;
    const auto info = ApplicationInfo::GetCurrent();
    return info && info->bundleId == package ? info->trackId : "";
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "kuz_referral", "", alias);
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    if (Device::Platform() == RuntimePlatform::Desktop) return {};
    if (Device::Platform() == RuntimePlatform::Ios) return StoreHosts::Current().ios_store + "/us/app/id" + app_alias;
    return "market://details?id=" + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    std::string url = GetMarketURL(app_alias);
    if (url.empty() || utm_source.empty()) return url;
    if (Device::Platform() == RuntimePlatform::Android) {
        return url + "&referrer=utm_source%3D" + utm_source + Parameter("%26utm_medium%3D", utm_medium) +
               Parameter("%26utm_campaign%3D", utm_campaign);
    }

    const StoreHosts hosts = StoreHosts::Current();
    if (hosts.link_service.empty()) return url;
    constexpr std::string_view AliasMark = "{alias}";
    std::string link = hosts.link_service;
    if (const auto at = link.find(AliasMark); at != std::string::npos) link.replace(at, AliasMark.size(), app_alias);
    link += "/?link=" + hosts.ios_store + "/app/apple-store/id" + app_alias;
    if (!bundleName.empty()) link += "&ibi=" + bundleName + "&isi=" + app_alias;
    return link + "&utm_source=" + utm_source + Parameter("&utm_medium=", utm_medium) +
           Parameter("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Application::Version());
}

std::uint32_t ConstSettings::GetVersionNumber(std::string version_str) {
    std::erase_if(version_str, [](char letter) { return letter < '0' || letter > '9'; });
    std::uint32_t number = 1;
    std::from_chars(version_str.data(), version_str.data() + version_str.size(), number);
    return number;
}

}  // namespace KUZ
