#pragma once

#include <cstdint>

namespace KUZ::Localization {

/// How the text tables are written. `Obsolete` is the comma-separated form.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

constexpr bool IsJson(TextFormat format) {
    return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}

constexpr bool IsXml(TextFormat format) {
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

}  // namespace KUZ::Localization
