// Fetches one language's text table.
#pragma once

#include <filesystem>

#include "services/localization/localization_text.h"
#include "services/platform/path_info.h"
#include "services/scenes/loadable.h"

namespace KUZ::Localization {

/// An https path is downloaded once for each version of the game; any other is a resource.
class LoadableLangText final : public LoadableObject {
public:
    using LoadResult = Callback<const std::optional<LocalizationText>&, bool, Language>;

    /// Takes the JSON and XML formats only.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang = Language::None);

    /// A ramp that repeats, as the size is not known.
    float progress() const override;
    Routine GetInstruction() override;

    bool LoadFromResources();
    /// A cached file that cannot be read is deleted.
    bool LoadFromCache(std::filesystem::path& cachedPath);
    /// Empty when the cache folder cannot be made.
    static std::filesystem::path GetCachePath(std::string_view url);

private:
    /// Reports the table if `content` is one. A parser's complaint is logged under `logPrefix`.
    bool Deliver(std::string_view content, std::string_view logPrefix);

    TextFormat _format = TextFormat::none;
    Language _targetLang = Language::None;
    LoadResult _onDone;
};

}  // namespace KUZ::Localization
