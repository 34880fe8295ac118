#include "services/platform/check_version_module.h"

#include "engine/application.h"
#include "services/core/awake_static.h"
#include "services/core/coroutine_handler.h"
#include "services/core/next_frame_call.h"
#include "services/core/utils.h"
#include "services/platform/const_settings.h"
#include "services/platform/store_pages.h"
#include "services/ui/warning_panel.h"

namespace KUZ {
namespace {

constexpr int DaysBetweenChecks = 1;
constexpr int DaysOfGrace = 14;
constexpr std::string_view VersionMarker = ">Current Version<";
constexpr std::size_t ExcerptLength = 120;

void WarnOfFailure(std::string_view reason) {
    Log::Warning("Check version on market failed! Error:{}", reason);
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) numbers.push_back(ParseInt(piece).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
    return numbers;
}

bool IsNewerThanInstalled(std::string_view version) {
    const auto installed = ParseVersion(Application::Version());
    return installed && installed < ParseVersion(version);
}

void ForgetUpdate() {
    Prefs().DeleteKey(CheckVersionModule::firstRequereUpdatePref);
    Prefs().DeleteKey(CheckVersionModule::requereUpdateVersionPref);
}

}  // namespace

void CheckVersionModule::StaticAwake() {
    AwakeStatic::Done(typeid(CheckVersionModule));
    if (Device::Platform() == RuntimePlatform::Android) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
    if (Device::InternetReachability() != Reachability::NotReachable &&
        Utils::HasTimePassed(dataLastCheckVersionPref, DaysBetweenChecks, true)) {
        CoroutineHandler::Start(DownloadVersionGooglePlay());
    } else {
        ShowCheckResult();
    }
}

Routine CheckVersionModule::DownloadVersionGooglePlay() {
    const HttpCall download = Http::Get(StorePageRequest(
        ApplicationInfoLoader::GetAndroidAppInfoURL(ConstSettings::GetApplicationAlias(), SystemLanguage::English)));
    co_await download;
    if (download.Response().Ok()) {
        Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
        if (ParsePage(download.Response().body)) co_return;
    } else {
        WarnOfFailure(download.Response().error);
    }
    ForgetUpdate();
}

bool CheckVersionModule::ParsePage(std::string_view page) {
    const auto marker = page.find(VersionMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view excerpt = page.substr(marker + VersionMarker.size(), ExcerptLength);
    Log::Info("{}", excerpt);

    const auto opensNumber = [](char first, char second) { return first == '>' && second >= '0' && second <= '9'; };
    const auto tagEnd = std::ranges::adjacent_find(excerpt, opensNumber);
    if (tagEnd == excerpt.end()) {
        WarnOfFailure(" not found version");
        return false;
    }
    const auto end = std::find(tagEnd, excerpt.end(), '<');
    if (end == excerpt.end()) return true;

    const std::string version(tagEnd + 1, end);
    if (version.size() != 4 && version.size() != 5) {
        WarnOfFailure(fmt::format(" wrong version size {} chars.", version.size()));
    } else if (CompareVersion(version)) {
        ShowCheckResult();
    }
    return true;
}

bool CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    if (!loadedVersion.empty() && !ParseVersion(loadedVersion)) {
        WarnOfFailure(fmt::format(" '{}' is no version number.", loadedVersion));
        return false;
    }
    if (IsNewerThanInstalled(loadedVersion)) {
        Prefs().SetString(requereUpdateVersionPref, loadedVersion);
        if (!Prefs().HasKey(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
        Log::Warning("Version in market: '{}' need update.", loadedVersion);
    } else {
        ForgetUpdate();
        Log::Info("Version in market: '{}' no update required.", loadedVersion);
    }
    OnVersionChecked(loadedVersion);
    return true;
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    return IsNewerThanInstalled(Prefs().GetString(requereUpdateVersionPref));
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    const auto panel = WarningPanel::ShowUpdateApplication();
    if (Utils::HasTimePassed(firstRequereUpdatePref, DaysOfGrace, false)) {
        panel->OnCancel(&Application::Quit, false);
    } else {
        panel->OnCancel({}, true);
        panel->OnFadeClick({}, true);
    }
}

}  // namespace KUZ
