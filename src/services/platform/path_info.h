// How the settings name a local or remote file: a root, perhaps a language, and a tail.
#pragma once

#include "engine/platform/device.h"
#include "engine/script.h"
#include "services/localization/languages.h"

namespace KUZ {

struct PathInfo {
    using Language = Languages::Language;

    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
    static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view separator = "/";
    /// The prefix that stands for the settings' `global_bundle_storage_path`.
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;
    /// Where loose local files lie, within the content.
    static constexpr std::string_view streaming_assets_folder = "StreamingAssets";

    static void Describe(Schema& schema);

    PathInfo() = default;
    PathInfo(std::string root, std::string tail) : prefix(std::move(root)), postfix(std::move(tail)) {}
    template <std::same_as<bool> Flag = bool>  // so that a second text is never taken for the flag
    explicit PathInfo(std::string tail, Flag unique = true) : postfix(std::move(tail)) {
        SetUnique(unique);
    }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Empty when there is no root, as for a language that is stored locally.
    std::string GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const;

    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, std::string_view platform, std::string_view version) const;
    std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                     bool allow_local_lang = true) const;
    std::string ToString() const { return Path(Language::None, "", "", ""); }

    /// What to load as a resource or to download. Locally, a remote root becomes a folder named like its last one.
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::string GetRootForResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;

    static std::string GetPlatformFolderName(RuntimePlatform platform = Device::Platform());
    /// Downloaded bundles lie in the cache folder as `Bundles/<file name>/<version>`.
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version);

    bool operator==(const PathInfo&) const = default;

    std::string prefix;
    std::string postfix;
};

}  // namespace KUZ

template <>
struct std::hash<KUZ::PathInfo> {
    std::size_t operator()(const KUZ::PathInfo& path) const {
        return std::hash<std::string>()(path.prefix) * 31 + std::hash<std::string>()(path.postfix);
    }
};
