/*
 * Gets a text table from the game's resources, a cached file or a download, and hands it to a
 * callback. GetInstruction picks the source; whichever it is, the content goes through Deliver,
 * which parses it and reports success. Failure is reported by GetInstruction alone, once no source
 * is left to try, so a bad cache file can still be followed by a download.
 */
#include "services/localization/loadable_lang_text.h"

#include <cmath>

#include "engine/application.h"
#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "services/core/utils.h"
#include "services/localization/localization_manager.h"

namespace KUZ::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)) {
    // Returning here leaves `_format` at none and the callback unset; GetInstruction checks the
    // format first and ends without calling back.
    if (!IsJson(format) && !IsXml(format)) {
        Log::Error("LoadableLangText: are not supported text format {}", EnumName(format));
        return;
    }
    _format = format;
    _targetLang = targetLang;
    _onDone = std::move(onDone);
}

float LoadableLangText::progress() const {
    // Keeps only the fraction: at 12.25 this is 0.25.
    return static_cast<float>(std::fmod(Time::Now(), 1.0));
}

Routine LoadableLangText::GetInstruction() {
    if (_format == TextFormat::none) co_return;
    if (!IsValidURL()) {
        if (!LoadFromResources()) _onDone(std::nullopt, false, _targetLang);
        co_return;
    }
    std::filesystem::path cachedPath;
    // `cachedPath` is filled in even when this fails, and is used below to store the download.
    if (LoadFromCache(cachedPath)) co_return;

    const HttpCall download = Http::Get({identifier() + LocalizationManager::FileExtension(_format)});
    co_await download;
    const HttpResponse& response = download.Response();
    if (!response.Ok() || response.body.empty() ||
        !Deliver(response.body, "LoadableLangText: could not read download " + identifier() + "\n")) {
        _onDone(std::nullopt, false, _targetLang);
        co_return;
    }
    co_await NextFrame();
    // Only content that Deliver could read gets this far, so a broken answer is not cached. The
    // table has already been handed over, and a failed write costs no more than another download.
    if (!cachedPath.empty()) {
        Utils::Try("LoadableLangText: Write cache error:", [&] { WriteFile(cachedPath, response.body); });
    }
}

bool LoadableLangText::LoadFromResources() {
    const auto content = Resources::LoadText(identifier());
    if (!content) {
        Log::Tell("LoadableLangText: the game has no text table {}{}; its texts come from the main language",
                  identifier(), LocalizationManager::FileExtension(_format));
        return false;
    }
    return Deliver(*content, "LoadableLangText: could not read resources " + identifier() + "\n");
}

bool LoadableLangText::LoadFromCache(std::filesystem::path& cachedPath) {
    cachedPath = GetCachePath(identifier());
    // The overload with an error code does not throw; an empty path simply does not exist.
    if (std::error_code error; !std::filesystem::exists(cachedPath, error)) return false;

    constexpr std::string_view ReadError = "LoadableLangText: Read cache error:";
    std::string content;
    Utils::Try(ReadError, [&] { content = ReadFile(cachedPath); });
    // A failed read leaves `content` empty, so it takes the same way out as a file that does not
    // parse: deletion, then a download by the caller.
    if (!content.empty() && Deliver(content, ReadError)) return true;
    Utils::Try("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(cachedPath); });
    return false;
}

std::filesystem::path LoadableLangText::GetCachePath(std::string_view url) {
    std::filesystem::path path;
    Utils::Try("LoadableLangText", [&] {
        const auto folder = Device::CacheFolder() / "CachedText";
        std::filesystem::create_directories(folder);
        // The version in the name makes a new version of the game miss the old files. An
        // identifier ending in "/English" with version 1.2 gives "English1.2.t"; without a slash,
        // rfind's npos plus 1 is 0, and the whole is used.
        path = folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Application::Version());
    });
    return path;
}

bool LoadableLangText::Deliver(std::string_view content, std::string_view logPrefix) {
    std::optional<LocalizationText> table;
    const bool read =
        Utils::Try(logPrefix, [&] { table = LocalizationText::TryParse(content, _format, EnumName(_targetLang)); });
    // Parsing can fail in two ways: an exception, which Try has already logged, or an empty
    // result, which is logged here.
    if (read && !table) Log::Error("{}it holds no table of texts in the form {}", logPrefix, EnumName(_format));
    if (table) _onDone(table, true, _targetLang);
    return table.has_value();
}

}  // namespace KUZ::Localization
