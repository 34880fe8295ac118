/*
 * Chooses the game to advertise and builds its card: texts, pictures and a store link with
 * campaign data. Init uses the cached card when no refresh is due or possible. Otherwise it sets
 * the default card and starts two loads in a row: the first ends in OnMostImportantAppLoaded with
 * an app id, the second in OnApplicationInfoLoaded with that app's details. The finished card goes
 * to the manager and into the cache file, and a failure in either callback turns to the cache.
 * Init has to come first, since the callbacks rely on the default card being there.
 */
#include "ads_devtools/ads/last_page_ad.h"

#include "ads_devtools/ads/ads_manager.h"
#include "ads_devtools/characters.h"
#include "ads_devtools/settings_file.h"
#include "engine/application.h"
#include "engine/platform/files.h"
#include "services/platform/const_settings.h"
#include "services/platform/store_pages.h"

namespace KUZ {
namespace {

constexpr int RefreshDays = 2;
constexpr int LongestText = 100;
constexpr int KeptText = 95;

// Both the reading and the writing of the cache walk this table, so a member added here is saved
// and restored without further code.
constexpr std::pair<const char*, std::string LastPageContent::*> CacheMembers[] = {
    {"headline", &LastPageContent::headline},
    {"adText", &LastPageContent::adText},
    {"destinationURL", &LastPageContent::destinationURL},
    {"imageURL", &LastPageContent::imageURL},
    {"iconURL", &LastPageContent::iconURL},
};

// Kept outside the callback that fills it, because the load goes on after that callback has
// returned.
RunState<std::optional<ApplicationInfoLoader>> loader;

bool IsAndroid() {
    return Utils::GetTargetPlatform() == RuntimePlatform::Android;
}

// Ids come from downloaded pages and go into links and a host name, so one with any other character counts as missing.

bool IsTrackId(std::string_view id) {
    // The test for empty is needed, as a search through an empty id finds no wrong character
    // either.
    return !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsBundleId(std::string_view id) {
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
    return !id.empty() && id.find_first_not_of(Allowed) == std::string_view::npos;
}

void WarnOfFailure(const std::string& reason) {
    AdsManager::LogWarning("Last Page Ad init failed: " + reason);
}

// The result of the cache attempt can be ignored: if it fails, the card that Init set stays.
void FallBackOnCache(const std::string& reason) {
    WarnOfFailure(reason);
    LastPageAd::TryInitFromCache();
}

LastPageContent DefaultCard() {
    const MakerSettings maker = MakerSettings::Current();
    return {.headline = maker.name,
            .adText = "Educational and entertaining games for Kids",
            .destinationURL = IsAndroid() ? maker.android_page : maker.ios_page,
            .imageURL = maker.picture,
            .iconURL = maker.icon};
}

// The referrer is one parameter with several fields inside, so their "=" and "&" are written as
// %3D and %26. Unescaped, they would end the referrer early.
std::string AndroidLink(const ApplicationInfo& target) {
    return StoreHosts::Current().android_store + "/store/apps/details?id=" + target.bundleId +
           "&referrer=utm_source%3DKUZTargetAd%26utm_medium%3Dkuz_lastpage%26utm_campaign%3D" +
           Device::Facts().applicationId;
}

std::string IosLink(const ApplicationInfo& target) {
    constexpr std::string_view AliasMark = "{alias}";
    const StoreHosts hosts = StoreHosts::Current();
    std::string page = hosts.ios_store + "/us/app/id" + target.trackId;
    // The caller checks just the track id on this platform, so the bundle id may still be missing
    // here. The plain store page does without it.
    if (!IsBundleId(target.bundleId) || hosts.link_service.empty()) return page;

    std::string service = hosts.link_service;
    // With track id 123, "{alias}.host" becomes "123.host". A service without the mark is used as
    // it stands.
    if (const auto at = service.find(AliasMark); at != std::string::npos) {
        service.replace(at, AliasMark.size(), target.trackId);
    }
    return fmt::format("{}/?link={}&ibi={}&isi={}&utm_source=KUZTargetAd&utm_medium=kuz_lastpage&utm_campaign={}&efr=1",
                       service, page, target.bundleId, target.trackId,
                       ApplicationInfo::GetCurrent().value_or(ApplicationInfo{}).trackId);
}

// Counts characters, not bytes, so that the cut cannot split a UTF-8 character. A text of 100
// characters stays whole; one of 101 keeps 95 and gets three dots, 98 in total.
std::string Shortened(const std::string& text) {
    return CharacterCount(text) > LongestText ? text.substr(0, BytesOfCharacters(text, KeptText)) + "..." : text;
}

std::filesystem::path CacheFile() {
    return Device::CacheFolder() / LastPageAd::cacheTargetInfoFile;
}

}  // namespace

void LastPageAd::Init() {
    const bool canRefresh = Utils::HasTimePassed(updateTargetTimeStampPref, RefreshDays, true) &&
                            Device::InternetReachability() != Reachability::NotReachable;
    // Without a usable cache the method goes on, even when offline or before the two days are
    // over.
    if (!canRefresh && TryInitFromCache()) return;

    // Set before the loads start, so that there is a card while they run and after they fail.
    AdsManager::current()->lastPage = DefaultCard();
    const auto own = ApplicationInfo::GetCurrent();
    if (!own) return WarnOfFailure("AppStore info of current Application not found");
    if (own->accountId().empty()) return WarnOfFailure("Acount ID for current Application not found");
    AccountInfo(Utils::GetTargetPlatform(), &OnMostImportantAppLoaded).LoadMostImportantApp(own->accountId());
}

bool LastPageAd::TryInitFromCache() {
    LastPageContent card;
    Utils::Try("Read Last Page Ad Content from Cache", [&] {
        if (!std::filesystem::exists(CacheFile())) return;
        const Json json = Json::Parse(ReadFile(CacheFile()));
        for (const auto& [name, member] : CacheMembers) card.*member = json[name].Text();
    });
    // The link decides whether the cache counts. A missing file leaves it empty, and the manager's
    // card is then not touched.
    if (card.destinationURL.empty()) return false;
    AdsManager::current()->lastPage = card;
    AdsManager::Log("Last Page Ad init from cache");
    return true;
}

void LastPageAd::OnMostImportantAppLoaded(const std::optional<std::string>& appId) {
    if (!appId || !(IsAndroid() ? IsBundleId : IsTrackId)(*appId)) {
        return FallBackOnCache("Target Application ID not found");
    }
    // Emplacing destroys the loader of an earlier call before the new one is built.
    ApplicationInfoLoader& reader = loader->emplace(Utils::GetTargetPlatform(), &OnApplicationInfoLoaded);
    if (IsAndroid()) {
        reader.info = ApplicationInfo{.bundleId = *appId};
        reader.LoadAppInfo(ApplicationInfoLoader::GetAndroidAppInfoURL(*appId, Device::Language()));
    } else {
        reader.info = ApplicationInfo{.trackId = *appId};
        reader.LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(*appId, Device::Language()));
    }
}

void LastPageAd::OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info) {
    if (!info) return FallBackOnCache("Target Application Info not loaded");
    if (IsAndroid() && !IsBundleId(info->bundleId)) return FallBackOnCache("Target Application bundle ID is empty");
    if (!IsAndroid() && !IsTrackId(info->trackId)) return FallBackOnCache("Target Application iTunes ID is empty");

    const LastPageContent card{.headline = info->name(),
                               .adText = Shortened(info->description),
                               .destinationURL = IsAndroid() ? AndroidLink(*info) : IosLink(*info),
                               .imageURL = info->imageURL(),
                               .iconURL = info->iconURL()};
    // The failing paths return above, so they do not renew the time stamp.
    Utils::SetCurrentTimeToPref(updateTargetTimeStampPref);
    AdsManager::current()->lastPage = card;
    // Saving comes last: the card is already with the manager, whatever happens to the file.
    Utils::Try("Save Last Page Ad Content to cache", [&] {
        Json json;
        for (const auto& [name, member] : CacheMembers) json.Set(name, card.*member);
        WriteFile(CacheFile(), json.Dump());
    });
}

}  // namespace KUZ
