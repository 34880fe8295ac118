/*
 * Maps the locale named by the environment to a SystemLanguage by its language code alone, leaving
 * out country, encoding and variant.
 */
#include "engine/platform/system_language.h"

#include <cstdlib>
#include <utility>

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // Matched exactly and with case. "C" and "POSIX" are the names of the default locale and count
    // as English.
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"ar", Arabic},    {"be", Belarusian}, {"ca", Catalan},    {"cs", Czech},      {"da", Danish},
        {"de", German},    {"el", Greek},      {"en", English},    {"es", Spanish},    {"fi", Finnish},
        {"fr", French},    {"he", Hebrew},     {"hi", Hindi},      {"id", Indonesian}, {"it", Italian},
        {"ja", Japanese},  {"ko", Korean},     {"nb", Norwegian},  {"nl", Dutch},      {"nn", Norwegian},
        {"no", Norwegian}, {"pl", Polish},     {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},
        {"sv", Swedish},   {"th", Thai},       {"tr", Turkish},    {"uk", Ukrainian},  {"vi", Vietnamese},
        {"zh", Chinese},   {"C", English},     {"POSIX", English},
    };
    // The colon ends the first entry of a list, as LANGUAGE may hold: "de:en" gives "de".
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [code, language] : Codes) {
        if (code == wanted) {
            return language;
        }
    }
    return Unknown;
}

SystemLanguage DetectSystemLanguage() {
    // The first variable that is not empty decides, even when its language is Unknown; later ones
    // are then not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::English;
}

}  // namespace engine
