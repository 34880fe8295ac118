/*
 * Decides which language the game should be in and passes requests on to LocalizationManager,
 * which holds the loaded one. The offered languages come from the settings, and the player's
 * choice from a preference. A change goes through the manager, whose storage calls back to save
 * the choice once the sounds are in place. Until a language is ready, the manager in turn asks
 * here for the detected one.
 */
#include "services/localization/languages.h"

#include <array>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "services/core/next_frame_call.h"
#include "services/localization/localization_manager.h"
#include "services/platform/settings.h"

namespace KUZ::Localization {
namespace {

int IndexOf(const std::vector<Language>& languages, Language lang) {
    const auto found = std::ranges::find(languages, lang);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace

const std::vector<Language>& Languages::available_languages() {
    return KUZSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    return IndexOf(available_languages(), lang) >= 0;
}

int Languages::IndexOfLocalStorage(Language lang) {
    // None is turned away before the search, so it has no place even if the settings list it.
    return lang == Language::None ? -1 : IndexOf(KUZSettings::settings().localized_local_storage, lang);
}

Language Languages::GetOverrideLanguage(Language target) {
    if (target == Language::Belarusian || target == Language::Ukrainian) return Language::Russian;
    return target == Language::Catalan ? Language::Spanish : target;
}

Language Languages::GetMainLanguage() {
    // An empty list counts as offering English, which also keeps front() from being called on it.
    if (available_languages().empty() || IsAvailable(Language::English)) return Language::English;
    return available_languages().front();
}

Language Languages::GetNextLanguage() {
    const auto& available = available_languages();
    const int index = IndexOf(available, GetLanguage());
    // The remainder wraps the last language round to the first: of three, index 2 gives (2 + 1) %
    // 3 = 0. With an empty list the index is -1, so the division by a size of zero is not reached.
    return index < 0 ? GetLanguage() : available[(index + 1) % available.size()];
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

void Languages::SetLanguage(Language lang) {
    if (Application::IsDeveloper()) Log::Info("Languages: SetLanguage to {}", EnumName(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view lname) {
    if (const auto lang = ParseEnum<Language>(lname); lang && IsAvailable(*lang)) SetLanguage(*lang);
}

void Languages::SaveSetting(Language lang) {
    Prefs().SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

std::string Languages::GetOSLanguage() {
    return EnumName(Device::Language());
}

Language Languages::GetSystemLanguage() {
    if (Application::IsDeveloper()) Log::Info("Device language is {}", GetOSLanguage());
    return ParseEnum<Language>(GetOSLanguage()).value_or(Language::English);
}

Language Languages::DetectLanguage(bool checkAvailable) {
    // A stored number that is no language at all would leave the game without a voice.
    const auto stored = ParseEnum<Language>(EnumName(static_cast<Language>(Prefs().GetInt(settings_lang_pref))));
    // A stored choice wins whatever `checkAvailable` says; that flag governs only the guess made
    // from the device.
    if (stored && stored != Language::None) return *stored;
    const Language system = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(system)) return system;
    const Language related = GetOverrideLanguage(system);
    // For a Ukrainian device where only Russian and English are offered, this gives Russian; where
    // neither Ukrainian nor Russian is offered, the main language.
    return IsAvailable(related) ? related : GetMainLanguage();
}

bool Languages::IsMuslim() {
    constexpr std::array Names = {"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                  "Turkish", "Indonesian", "Arabic", "Bengali"};
    // Compares names as text, since some of them, such as Kazakh, have no entry in Language.
    return std::ranges::count(Names, GetOSLanguage()) > 0;
}

void Languages::AddListener(Callback<Language> listener) {
    LocalizationManager::OnLanguageLoaded += std::move(listener);
}

void Languages::RemoveListener(const Callback<Language>& listener) {
    LocalizationManager::OnLanguageLoaded -= listener;
}

}  // namespace KUZ::Localization
