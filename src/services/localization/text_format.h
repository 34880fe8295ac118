#pragma once

#include <cstdint>

namespace KUZ::Localization {

/// How the text tables are written. `Obsolete` is the comma-separated form.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

}  // namespace KUZ::Localization
