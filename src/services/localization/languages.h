// Which languages the game offers, and which one it is in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"

namespace KUZ::Localization {

/// The numbers are stored, and the names are those of folders and files.
enum class Language {
    None = 0,
    Arabic = 1,
    Belarusian = 3,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Hindi = 50,
};

}  // namespace KUZ::Localization

template <>
inline constexpr int engine::HighestEnumValue<KUZ::Localization::Language> =
    static_cast<int>(KUZ::Localization::Language::Hindi);

namespace KUZ::Localization {

class Languages {
public:
    using Language = Localization::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// Where `lang` stands among the languages whose files always come with the game, or -1.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
    /// The language that speakers of `target` are likeliest to understand when theirs is not offered.
    static Language GetOverrideLanguage(Language target);
    static Language GetMainLanguage();
    static Language GetNextLanguage();

    static Language GetLanguage();
    static std::string GetLanguageName() { return engine::EnumName(GetLanguage()); }
    static void SetLanguage(Language lang);
    static void SetLanguageByName(std::string_view lname);
    static void SaveSetting(Language lang);

    static std::string GetOSLanguage();
    static Language GetSystemLanguage();
    /// The stored choice if there is one, else the best match for the device's language.
    static Language DetectLanguage(bool checkAvailable = true);
    static bool IsMuslim();

    /// Another name for `LocalizationManager::OnLanguageLoaded`.
    static constexpr struct {
        void operator+=(engine::Callback<Language> listener) const { AddListener(std::move(listener)); }
        void operator-=(const engine::Callback<Language>& listener) const { RemoveListener(listener); }
    } OnLangChange{};

private:
    static void AddListener(engine::Callback<Language> listener);
    static void RemoveListener(const engine::Callback<Language>& listener);
};

}  // namespace KUZ::Localization

using KUZ::Localization::Languages;
