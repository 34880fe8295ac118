/*
 * Keeps the current language's sounds and texts and answers lookups by name. Initialize installs a
 * storage and has it load a language: its sounds are read at once, then SetReadyLanguage starts
 * the text load, saves the choice and tells the listeners. Texts come back through
 * ResultLoadTextHandler, which falls back to the main language on failure. Storage and text table
 * share one state but fill separately, so sounds can be ready while strings still return their
 * defaults.
 */
#include "services/localization/localization_manager.h"

#include "engine/application.h"
#include "engine/core/strings.h"
#include "services/core/awake_static.h"
#include "services/core/utils.h"
#include "services/localization/loadable_lang_text.h"
#include "services/platform/settings.h"

namespace KUZ::Localization {
namespace {

struct State {
    std::unique_ptr<LocalizationStorage> storage;
    std::optional<LocalizationText> text;
};

RunState<State> state;

void LogEarlyTry(std::string_view attempt, std::string_view name) {
    Log::Error(
        "LocalizationManager: You try to {} [{}] early. Resources are still being analyzed. Everything should be ready "
        "during the transition from the initialization scene.",
        attempt, name);
}

bool TryGet(const LocalizationStorage::SoundTable& table, std::string_view name, Ref<AudioClip>& clip) {
    const auto found = table.find(ToLower(name));
    // A miss clears `clip`, so the caller is not left with what it held before.
    clip = found == table.end() ? nullptr : found->second;
    return found != table.end();
}

}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
    // Before a language is ready this is a forecast that does not check whether the game offers
    // the language.
    return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Ref<AudioClip>& clip) const {
    return TryGet(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Ref<AudioClip>& clip) const {
    // The lookup runs first, so `clip` is null when an empty table answers true.
    return TryGet(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(Ref<AudioClip> clip, SoundTable& table) {
    // emplace does not replace, so the first clip of a name stays. Names differing only in case
    // collide: "Click" and "click" share one key.
    if (table.emplace(ToLower(clip->Name()), clip).second) return;
    Utils::LogException(std::invalid_argument("Another sound has that name."),
                        fmt::format("LocalizationManager: Can't add sound [{}]", clip->Name()));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the event, so that a listener asking for the current language gets the new one.
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() {
    for (const auto& clip : AudioClip::LoadAll(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

bool LocalizationResources::HasSound(std::string_view name, const std::vector<Language>& languages) {
    const std::string wanted = ToLower(name);
    const auto isIn = [&](const std::vector<Ref<AudioClip>>& clips) {
        return std::ranges::any_of(clips, [&](const auto& clip) { return ToLower(clip->Name()) == wanted; });
    };
    const auto shared = AudioClip::LoadAll(nonlanguage_path);
    // Reads the resources rather than the tables, so it needs no storage and does not see clips
    // added while running. With no `languages` given, all_of is true for any name.
    return shared.empty() || isIn(shared) || std::ranges::all_of(languages, [&](Language language) {
               return isIn(AudioClip::LoadAll(fmt::format("{}{}/", multilanguage_path, EnumName(language))));
           });
}

void LocalizationResources::InitLanguage(Language required_lang) {
    // Asking for the loaded language again does nothing: no reload and no event.
    if (required_lang == loaded_lang) return;
    if (!Languages::IsAvailable(required_lang)) {
        Log::Error("LocalizationManager: Language are not available for project {}", EnumName(required_lang));
        return;
    }
    InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    const std::string name = EnumName(required_lang);
    if (Application::IsDeveloper()) {
        Log::Info("LocalizationManager: Initialization localization resources for {}", name);
    }
    // Without this, the previous language's clips would keep their names, as AddSound does not
    // replace.
    language_sounds.clear();
    for (const auto& clip : AudioClip::LoadAll(fmt::format("{}{}/", multilanguage_path, name))) {
        AddSound(clip, language_sounds);
    }
    // A detected language is saved too, so later starts find it stored and no longer consult the
    // device.
    SetReadyLanguage(required_lang, true);
}

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
    // The storage must be in place before InitLanguage, whose listeners may ask the manager for
    // the language or a sound.
    state->storage = std::move(storage_handler);
    if (target == Language::None) {
        storage()->InitLanguage();
    } else {
        storage()->InitLanguage(target);
    }
}

void LocalizationManager::SetLanguage(Language lang) {
    if (!storage()) return LogEarlyTry("set the language", EnumName(lang));
    storage()->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

Ref<AudioClip> LocalizationManager::GetSound(std::string_view name) {
    Ref<AudioClip> clip;
    if (!storage()) {
        LogEarlyTry("get the AudioClip", name);
    } else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip)) {
        Log::Error("LocalizationManager: Sound [{}] not found!", name);
    }
    return clip;
}

void LocalizationManager::AddSound(Ref<AudioClip> clip, bool multilanguage) {
    if (!clip) return Log::Error("LocalizationManager: You try to add the NULL AudioClip");
    if (!storage()) return LogEarlyTry("add the AudioClip", clip->Name());
    // A clip added to the language's table lasts until the next language is loaded, which clears
    // it; a shared one stays.
    LocalizationStorage::AddSound(clip, multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (state->text) return state->text->Get(key, defValue);
    // A game whose text format is none gets its defaults without an error.
    if (KUZSettings::settings().locale_text_format != TextFormat::none) LogEarlyTry("get the string", key);
    return std::string(defValue);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const auto& settings = KUZSettings::settings();
    // Compares with the language of the table itself, which after a fallback is not the language
    // of the sounds.
    if (settings.locale_text_format == TextFormat::none || (state->text && loaded_text_lang() == lang)) return;
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(const std::optional<LocalizationText>& result, bool successfully,
                                                Language lang) {
    if (successfully && result) {
        state->text = result;
        state->text->loaded_lang = lang;
        return;
    }
    // Trying again only for another language ends the chain when the main one fails too. The old
    // table is not dropped: if English is the main language and loaded, a failed switch to Polish
    // ends in InitLanguageText(English), which returns at once.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    Log::Warning("LocalizationManager: Text file for {} not found !", EnumName(lang));
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    if (IsJson(format)) return ".json";
    return IsXml(format) ? ".xml" : "";
}

const std::optional<LocalizationText>& LocalizationManager::localization_text() {
    return state->text;
}

Language LocalizationManager::loaded_text_lang() {
    return state->text ? state->text->loaded_lang : Language::None;
}

LocalizationStorage* LocalizationManager::storage() {
    return state->storage.get();
}

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    // Constructing the storage loads the shared sounds, so they are there before any listener
    // hears of a language. With no target given, the language is detected.
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

}  // namespace KUZ::Localization
