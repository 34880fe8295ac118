// The texts of one language, and the readers of their files.
#pragma once

#include <map>
#include <optional>
#include <variant>

#include "services/localization/languages.h"
#include "services/localization/text_format.h"

namespace KUZ::Localization {

struct LocalTextData {
    std::string key;
    std::string text;
};

struct LocalizationText {
    /// Shown in place of a missing text.
    static constexpr std::string_view empty = "####";

    /// Nothing when the format has no reader or the content is some other kind of document; throws when it is
    /// malformed. `lang_key` names the column of a comma-separated table.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    const std::string& lang_key = {});

    /// The first text under `key`. Without one, `defVal`; with neither, an error is logged.
    std::string Get(std::string_view key, std::string_view defVal = {}) const;
    std::string operator[](std::string_view key) const { return Get(key); }

    Language loaded_lang = Language::None;
    std::vector<LocalTextData> data;
};

struct CSVReader {
    using Cell = std::variant<std::string, int, float>;
    using Row = std::map<std::string, Cell>;

    /// The first line names the columns. A line whose first cell is empty is skipped.
    static std::vector<Row> Read(std::string_view data);
};

}  // namespace KUZ::Localization
