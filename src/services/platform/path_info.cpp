#include "services/platform/path_info.h"

#include "engine/core/strings.h"
#include "services/platform/settings.h"

namespace KUZ {
namespace {

using Language = PathInfo::Language;

bool IsStoredLocally(Language lang) {
    return lang != Language::None && std::ranges::count(KUZSettings::settings().localized_local_storage, lang) > 0;
}

std::string Folder(std::string_view name) {
    return name.empty() ? "" : fmt::format("{}{}", name, PathInfo::separator);
}

std::string LanguageName(Language lang) {
    return lang == Language::None ? "" : ToLower(EnumName(lang));
}

}  // namespace

void PathInfo::Describe(Schema& schema) {
    schema.Field("prefix", &PathInfo::prefix);
    schema.Field("postfix", &PathInfo::postfix);
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && IsStoredLocally(lang)) return {};
    return IsUnique() ? prefix : KUZSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).starts_with("https://");
}

bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const {
    return !IsHttps(lang, allow_local_lang);
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), KUZSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
    return Path(lang, streaming_assets_folder, platform, version);
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang);
    const std::string folder =
        root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
    return folder + LanguageName(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + LanguageName(lang) + postfix;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    std::string root = GetRoot();
    if (!force_local && !(allow_local_lang && IsStoredLocally(lang))) return root;
    const auto last = root.rfind(separator);
    const auto before = last == std::string::npos ? last : root.substr(0, last).rfind(separator);
    return before == std::string::npos ? root : root.substr(before + 1);
}

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
    std::string name = EnumName(platform);
    if (platform == RuntimePlatform::Android) name = android_unified;
    if (platform == RuntimePlatform::Ios) name = ios_unified;
    return name.append(postfix_bundles);
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::string& version) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(bundle).filename();
    if (name.empty() || name == "." || name == "..") return;
    std::error_code ignored;  // a cache that cannot be tidied does no harm
    for (const auto& cached : fs::directory_iterator(Device::CacheFolder() / postfix_bundles / name, ignored)) {
        if (cached.path().filename() != version) fs::remove_all(cached.path(), ignored);
    }
}

}  // namespace KUZ
