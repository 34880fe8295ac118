/*
 * Downloads store pages and draws from them either the id of a publisher's first application or
 * the details of one application. HTML is searched for fixed text markers in page order, while the
 * iOS details come as a JSON answer. `LoadAppInfo` sends a URL made by one of the builders, and
 * `OnResponse` picks the parser by platform, fills `info` and then tells the listener. A missing
 * required value travels as an empty optional from the parsers to the callback.
 */
#include "services/platform/store_pages.h"

#include <array>

#include "engine/platform/files.h"
#include "services/core/utils.h"
#include "services/platform/const_settings.h"

namespace KUZ {
namespace {

constexpr auto Nowhere = std::string_view::npos;

/// The page without the scripts at its ends, which hold look-alikes of the markers. Empty if the page is too short.
std::string_view Window(std::string_view page, std::size_t head, std::size_t tail) {
    // The size is tested first because the subtraction is unsigned and would wrap round. With
    // 15'000 and 85'000, a page of 120'000 bytes leaves the 20'000 that start at 15'000.
    return page.size() < head + tail ? "" : page.substr(head, page.size() - head - tail);
}

/// Walks through a page from value to value.
class PageReader {
public:
    /// A marker at the very start of `page` does not count.
    explicit PageReader(std::string_view page) : _rest(page.substr(page.empty() ? 0 : 1)) {}

    /// The text that follows all of `markers` in turn, up to `end`. The next search starts where that text does.
    std::optional<std::string> Read(std::initializer_list<std::string_view> markers, std::string_view end) {
        // The search runs on a copy, so a failed one leaves `_rest` where it was and the next
        // field can still be found. Callers must therefore ask for fields in the order in which
        // the page has them.
        std::string_view rest = _rest;
        for (const std::string_view marker : markers) {
            const auto at = rest.find(marker);
            if (at == Nowhere) return std::nullopt;
            rest.remove_prefix(at + marker.size());
        }
        const auto length = rest.find(end);
        if (length == Nowhere) return std::nullopt;
        _rest = rest;
        return std::string(rest.substr(0, length));
    }

    std::string_view Rest() const { return _rest; }

private:
    // Only a view: the page must outlive the reader.
    std::string_view _rest;
};

// A page too short for its window becomes empty, and the search in it then finds nothing.
std::optional<std::string> FindFirstApplication(std::string_view page, RuntimePlatform platform) {
    if (platform == RuntimePlatform::Ios) {
        return PageReader(Window(page, 15'000, 85'000)).Read({"/us/app/", "&quot;targetId&quot;:&quot;"}, "&quot;");
    }
    return PageReader(Window(page, 190'000, 20'000)).Read({R"(<a href="/store/apps/details?id=)"}, "\"");
}

std::string Shortened(std::string description) {
    constexpr std::size_t Longest = 100;
    constexpr std::size_t Kept = 95;
    std::vector<std::size_t> characterStarts;
    for (std::size_t i = 0; i < description.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so any other byte starts
        // one.
        if ((description[i] & 0xC0) != 0x80) characterStarts.push_back(i);
    }
    // Cutting at the start of the 96th character never splits one. A text of 101 characters
    // becomes 95 and three dots, while one of exactly 100 stays whole.
    if (characterStarts.size() > Longest) description.replace(characterStarts[Kept], Nowhere, "...");
    return description;
}

std::optional<std::string> FindVersion(std::string_view page) {
    const auto dot = page.find('.', page.find(">Current Version<"));
    const auto end = page.find('<', dot);
    // A search that starts from `Nowhere` fails as well, so this one test also covers a missing
    // label or dot.
    if (end == Nowhere) return std::nullopt;
    return std::string(page.substr(dot - 1, end - dot + 1));
}

// Only the icon is required. Any other field that is not found keeps the value that came in with
// `info`.
std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page, ApplicationInfo info) {
    if (page.size() > 350'000) page = Window(page, 220'000, 30'000);
    PageReader reader(page);
    const auto icon = reader.Read({R"(<img src=")"}, "\"");
    if (!icon) {
        Log::Warning("Parse wrong Applciation page");
        Utils::Try("Write the wrong application page",
                   [&] { WriteFile(std::filesystem::current_path() / "LastPageAdContent.data", page); });
        return std::nullopt;
    }
    info.artworkUrl100 = *icon;
    // The second marker skips one nested tag: `itemprop="name"><span>Chess<` gives "Chess".
    if (const auto name = reader.Read({R"(itemprop="name">)", ">"}, "<")) info.trackName = Utils::UnencodeHtml(*name);
    // The marker stops inside a word, so the part cut off is put back:
    // `/store/apps/developer?id=7` is read as "eloper?id=7" and stored as
    // "store/apps/developer?id=7".
    if (const auto path = reader.Read({R"(href="/store/apps/dev)"}, "\"")) info.artistId = "store/apps/dev" + *path;
    if (const auto sources = reader.Read({"data-screenshot-item-index=", R"(srcset=")"}, "\"")) {
        // Keeps the address before the first space of the `srcset`; without a space the whole text
        // is taken.
        info.SetImageURL(sources->substr(0, sources->find(' ')));
    }
    if (const auto text = reader.Read({R"(<meta itemprop="description" )", R"(content=")"}, "\">")) {
        info.description = Shortened(*text);
    }
    if (const auto version = FindVersion(reader.Rest())) info.version = *version;
    return info;
}

std::optional<ApplicationInfo> ParseLookup(std::string_view answer) {
    std::optional<ApplicationInfo> info;
    Utils::Try("AppiOSLookup", [&] {
        const Json lookup = Json::Parse(answer);
        if (lookup["results"].Items().empty()) return Log::Error("AppiOSLookup is empty");
        info = ApplicationInfo::FromJson(lookup["results"].Items().front());
    });
    return info;
}

}  // namespace

HttpRequest StorePageRequest(std::string url) {
    return {
        std::move(url),
        {{"User-Agent", "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6"}}};
}

HttpCall AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const StoreHosts hosts = StoreHosts::Current();
    // The Android id has to be a path with a query already in it, as `ParseAndroidPage` stores in
    // `artistId`, because the language is appended with "&".
    const std::string url = _platform == RuntimePlatform::Ios ? hosts.ios_store + "/us/developer/id" + accountID
                                                              : hosts.android_store + "/" + accountID + "&hl=en";
    // Captures copies instead of `this`, since the object may be gone when the answer arrives.
    const auto onResponse = [platform = _platform, result = _result](const HttpResponse& response) {
        if (!response.Ok()) Log::Warning("Load Account page error:{}", response.error);
        result(response.Ok() ? FindFirstApplication(response.body, platform) : std::nullopt);
    };
    return Http::Get(StorePageRequest(url), Unowned(onResponse));
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, SystemLanguage lang) {
    return fmt::format("{}/store/apps/details?id={}&hl={}", StoreHosts::Current().android_store, appId,
                       GetLanguageISO2(lang, RuntimePlatform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, SystemLanguage lang) {
    return fmt::format("{}/{}/lookup?id={}", StoreHosts::Current().ios_lookup,
                       GetLanguageISO2(lang, RuntimePlatform::Ios), iTunesId);
}

std::string ApplicationInfoLoader::GetLanguageISO2(SystemLanguage lang, RuntimePlatform platform) {
    using enum SystemLanguage;
    struct Codes {
        SystemLanguage language;
        const char* android;
        const char* ios;
    };
    static constexpr auto Table = std::to_array<Codes>({
        {Arabic, "ar", "bh"},    {Chinese, "zh", "hk"}, {Czech, "cs", "cz"},      {Danish, "da", "dk"},
        {Dutch, "nl", "nl"},     {Finnish, "fi", "fi"}, {French, "fr", "fr"},     {German, "de", "de"},
        {Greek, "el", "gr"},     {Italian, "it", "it"}, {Japanese, "ja", "jp"},   {Korean, "ko", "kr"},
        {Norwegian, "no", "no"}, {Polish, "pl", "pl"},  {Portuguese, "pt", "pt"}, {Romanian, "ro", "ro"},
        {Russian, "ru", "ru"},   {Spanish, "es", "es"}, {Swedish, "sv", "se"},    {Thai, "th", "th"},
        {Turkish, "tr", "tr"},
    });
    const auto found = std::ranges::find(Table, lang, &Codes::language);
    // English has no row and is served by this fallback, together with any language not listed.
    // Swedish gives "sv" for Android and "se" for iOS.
    const Codes codes = found == Table.end() ? Codes{English, "en", "us"} : *found;
    return platform == RuntimePlatform::Ios ? codes.ios : codes.android;
}

HttpCall ApplicationInfoLoader::LoadAppInfo(std::string url) {
    return _operation.emplace(Http::Get(StorePageRequest(std::move(url)), {this, &ApplicationInfoLoader::OnResponse}));
}

void ApplicationInfoLoader::OnResponse(const HttpResponse& response) {
    std::optional<ApplicationInfo> loaded;
    if (!response.Ok()) {
        Log::Warning("Load Application Page error:{}", response.error);
    } else if (response.body.empty()) {
        Log::Error("Application info loaded empty data");
    } else {
        loaded = _platform == RuntimePlatform::Ios ? ParseLookup(response.body)
                                                   : ParseAndroidPage(response.body, info.value_or(ApplicationInfo{}));
        // A failed parse empties `info` too, whereas a failed request or an empty body leaves an
        // earlier record in place.
        info = loaded;
    }
    // The listener comes last, as it may destroy this loader.
    _operation.reset();
    // The callback is moved out of the member and is given the local `loaded`, so neither dies
    // with the loader while the listener runs.
    std::exchange(_onLoaded, {})(loaded);
}

}  // namespace KUZ
