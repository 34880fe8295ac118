#include "services/platform/settings.h"

#include <charconv>

#include "engine/application.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "services/core/awake_static.h"
#include "services/localization/localization_manager.h"
#include "services/platform/const_settings.h"
#include "services/scenes/scene_loader_base.h"

template <>
struct engine::Codec<std::uint32_t> {
    static void Read(const Data& data, std::uint32_t& value, SceneObject*) {
        const std::string& text = data.Text();
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) data.Fail("expected a version number");
    }
};

namespace KUZ {
namespace {

RunState<std::optional<KUZSettingsData>> container;

}  // namespace

void KUZSettingsData::Describe(Schema& schema) {
    schema.Field("android_policy_url", &KUZSettingsData::android_policy_url);
    schema.Field("ios_policy_url", &KUZSettingsData::ios_policy_url);
    schema.Field("android_terms_url", &KUZSettingsData::android_terms_url);
    schema.Field("ios_terms_url", &KUZSettingsData::ios_terms_url);
    schema.Field("click_btn_sound", &KUZSettingsData::click_btn_sound);
    schema.Field("audio_controller_debug", &KUZSettingsData::audio_controller_debug);
    schema.Field("audio_standard_lang", &KUZSettingsData::audio_standard_lang);
    schema.Field("audio_groups", &KUZSettingsData::audio_groups);
    schema.Field("scene_loader_debug", &KUZSettingsData::scene_loader_debug);
    schema.Field("transition_duration", &KUZSettingsData::transition_duration);
    schema.Field("first_scene_name", &KUZSettingsData::first_scene_name);
    schema.Field("video_player_scene_name", &KUZSettingsData::video_player_scene_name);
    schema.Field("transition_method", &KUZSettingsData::transition_method);
    schema.Field("available_languages", &KUZSettingsData::available_languages);
    schema.Field("localized_local_storage", &KUZSettingsData::localized_local_storage);
    schema.Field("locale_text_format", &KUZSettingsData::locale_text_format);
    schema.Field("localized_text_path", &KUZSettingsData::localized_text_path);
    schema.Field("asset_bundle_storage_enabled", &KUZSettingsData::asset_bundle_storage_enabled);
    schema.Field("global_bundle_storage_path", &KUZSettingsData::global_bundle_storage_path);
    schema.Field("custom_global_assets_version", &KUZSettingsData::custom_global_assets_version);
    schema.Field("asssetbundle_pathes", &KUZSettingsData::asssetbundle_pathes);
    schema.Field("experimental_logic", &KUZSettingsData::experimental_logic);
    schema.Field("portrait_orientation_only", &KUZSettingsData::portrait_orientation_only);
    schema.Field("static_awake_initialization", &KUZSettingsData::static_awake_initialization);
    schema.Field("resized_capture_hotkey", &KUZSettingsData::resized_capture_hotkey);
    schema.Field("locking_capture_aspects", &KUZSettingsData::locking_capture_aspects);
}

std::uint32_t KUZSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string KUZSettingsData::global_assets_version_folder() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return {};
    return std::to_string(global_assets_version());
}

const KUZSettingsData& KUZSettings::settings() {
    if (!*container) Init();
    return **container;
}

void KUZSettings::Init() {
    // The same file holds the settings of the engine and of the higher layers.
    const Data& file = Application::Settings();
    auto own = file.Entries();
    std::erase_if(own, [](const auto& entry) { return !TypeOf<KUZSettingsData>().schema.FindField(entry.key); });
    *container = Data::Map(std::move(own), file).As<KUZSettingsData>();
    Check(**container, file);
    AwakeStatic::SetEnabled(settings().static_awake_initialization);
}

void KUZSettings::Check(const KUZSettingsData& read, const Data& file) {
    // A value left out takes the default, which holds; so a fault always has a place in a file.
    const auto require = [](bool holds, const Data& where, std::string_view what) {
        if (!holds) where.Fail(fmt::format("must be {}", what));
    };
    constexpr float LongestTransition = 10;
    const float duration = read.transition_duration;
    require(duration >= 0 && duration <= LongestTransition, file["transition_duration"],
            fmt::format("a number of seconds from 0 to {}", LongestTransition));
    const Data groups = file["audio_groups"];
    require(read.audio_groups.size() == 3, groups, "a list of three groups: the effects, the voices and the music");
    for (std::size_t i = 0; i < read.audio_groups.size() && i < groups.Items().size(); ++i) {
        const float multiplier = read.audio_groups[i].volume_multiplier;
        require(multiplier >= 0 && multiplier <= 1, groups.Items()[i]["volume_multiplier"], "a number from 0 to 1");
    }
    StoreHosts::Current();
    const Data key = file["encryption_key"];
    const std::size_t keyLength = key.Or(std::string()).size();
    require(keyLength == 0 || keyLength == 32, key, "32 characters, or empty");
    require(!read.available_languages.empty(), file["available_languages"], "a list of at least one language");
    const Data firstScene = file["first_scene_name"];
    if (firstScene && !Resources::HasScene(read.first_scene_name)) {
        firstScene.Fail(fmt::format("unknown scene {}", Quoted(read.first_scene_name)));
    }
    // A ~ reads as no sound, which is no sound of the game either.
    const Data clickSound = file["click_btn_sound"];
    if (clickSound.IsGiven() &&
        !Localization::LocalizationResources::HasSound(read.click_btn_sound, read.available_languages)) {
        clickSound.Fail(fmt::format("unknown sound {}", Quoted(read.click_btn_sound)));
    }
    require(!read.first_scene_name.empty() && read.first_scene_name != SceneLoaderBase::zero_scene &&
                read.first_scene_name != SceneLoaderBase::none_scene,
            file["first_scene_name"],
            fmt::format("a scene of the game other than {} and {}, which lead nowhere", SceneLoaderBase::zero_scene,
                        SceneLoaderBase::none_scene));
}

}  // namespace KUZ
