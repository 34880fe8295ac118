// Downloading and reading the stores' pages. Every failure ends in one call back with nothing.
#pragma once

#include "engine/platform/http.h"
#include "engine/script.h"
#include "services/platform/application_info.h"

namespace KUZ {

/// Asks as a desktop browser does, as that is the page that the readers know.
HttpRequest StorePageRequest(std::string url);

/// Finds the id of the first application on a publisher's page. It need not outlive its request.
class AccountInfo {
public:
    using Result = Callback<const std::optional<std::string>&>;

    AccountInfo(RuntimePlatform platform, Result result) : _platform(platform), _result(std::move(result)) {}

    HttpCall LoadMostImportantApp(const std::string& accountID) const;

private:
    RuntimePlatform _platform;
    Result _result;
};

/// Reads one application's page, once. Destroying it abandons the request.
class ApplicationInfoLoader final : public Object {
public:
    using Result = Callback<const std::optional<ApplicationInfo>&>;

    static std::string GetAndroidAppInfoURL(const std::string& appId, SystemLanguage lang);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, SystemLanguage lang);
    /// A language code for Android, a country code for iOS.
    static std::string GetLanguageISO2(SystemLanguage lang, RuntimePlatform platform);

    ApplicationInfoLoader(RuntimePlatform platform, Result result)
        : _platform(platform), _onLoaded(std::move(result)) {}

    HttpCall LoadAppInfo(std::string url);
    const std::optional<HttpCall>& operation() const { return _operation; }

    /// What was read. A record put here beforehand keeps the fields that an Android page does not give.
    std::optional<ApplicationInfo> info;

private:
    void OnResponse(const HttpResponse& response);

    RuntimePlatform _platform;
    Result _onLoaded;
    std::optional<HttpCall> _operation;
};

}  // namespace KUZ
