// The project settings that configure the services, as written in the resource "ProjectSettings".
#pragma once

#include "engine/input/input.h"
#include "services/audio/audio_group_settings.h"
#include "services/localization/text_format.h"
#include "services/platform/path_info.h"
#include "services/scenes/transition_method.h"

namespace KUZ {

struct KUZSettingsData {
    using Language = Languages::Language;

    static void Describe(Schema& schema);

    /// 1 with no version folder, and the application's own version for a custom version of 0.
    std::uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;

    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<Audio::AudioGroupSettings> audio_groups = {
        {.volume_multiplier = 0.8f},
        {.volume_multiplier = 1.0f},
        {.isMusicLike = true, .isSoloGroup = true, .volume_multiplier = 0.3f},
    };

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages = {Language::English, Language::Russian};
    /// Languages whose texts always come from the game's own resources.
    std::vector<Language> localized_local_storage;
    Localization::TextFormat locale_text_format = Localization::TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    std::vector<PathInfo> asssetbundle_pathes;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    Key resized_capture_hotkey = Key::F12;
    bool locking_capture_aspects = false;
};

class KUZSettings {
public:
    /// Loaded on first use.
    static const KUZSettingsData& settings();
    /// Loads them again, and sets the start-up gate as they say. A value of the wrong type or out of its range is a
    /// `ContentError` that names file, line and key.
    static void Init();
    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

    /// A switch of the developer panel.
    static inline RunState<bool> isUnlockedProgress;

private:
    static void Check(const KUZSettingsData& read, const Data& file);
};

}  // namespace KUZ
