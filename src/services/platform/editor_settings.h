// Records for a design tool that edits the project. The game itself reads none of them.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/device.h"

namespace KUZ {

struct EditorKUZSettingsData {
    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    bool allow_asset_bundles_in_editor = true;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    engine::RuntimePlatform target_editor_platform{};
    std::string android_keystore_path;
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;
};

struct EditorKUZSettings {
    static inline engine::RunState<std::optional<EditorKUZSettingsData>> settings;
};

/// Marks a field as the index of a bundle.
struct BundleIndexAttribute {};
/// Marks a field as the index of an audio group.
struct AudioGroupIndexAttribute {};
/// Marks a field as a key of the text table.
struct LocalizedTextKeyAttribute {};

struct GetEditorPrefs {
    static bool Bool(std::string_view /*key*/, bool defValue) { return defValue; }
};

}  // namespace KUZ
