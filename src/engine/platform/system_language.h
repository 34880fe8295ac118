#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace engine {

/// The language that the device is set to. The numbers are stored in saved games, so they must not change.
enum class SystemLanguage {
    Unknown = 0,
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

template <>
inline constexpr int HighestEnumValue<SystemLanguage> = static_cast<int>(SystemLanguage::Hindi);

/// Takes "ru", "ru-RU" or "ru_RU.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The language of the user's locale variables; English when they name none.
SystemLanguage DetectSystemLanguage();

}  // namespace engine
