#include "services/localization/localization_text.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "engine/platform/xml.h"

using namespace engine;

namespace KUZ::Localization {
namespace {

std::vector<std::string> SplitLines(std::string_view data) {
    std::string text(data);
    std::ranges::replace(text, '\r', '\n');
    auto lines = Split(text, '\n');
    std::erase(lines, "");
    return lines;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"') quoted = !quoted;
        if (letter == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

CSVReader::Cell ReadCell(std::string_view raw) {
    std::string text(Trim(raw, "\""));
    std::erase(text, '\\');
    if (const auto number = ParseInt(text)) return *number;
    if (const auto number = ParseFloat(text); number && std::isfinite(*number)) return *number;
    return text;
}

std::optional<LocalizationText> FromJson(std::string_view content) {
    const Json document = Json::Parse(content);
    if (!document.IsObject() || !document["data"].IsArray()) return std::nullopt;
    LocalizationText table;
    for (const Json& entry : document["data"].Items())
        table.data.push_back({entry["key"].Text(), entry["text"].Text()});
    return table;
}

std::optional<LocalizationText> FromXml(std::string_view content) {
    const XmlElement document = XmlElement::Parse(content);
    if (document.name != "LocalizationText") return std::nullopt;
    LocalizationText table;
    for (const XmlElement& entry : document["data"].children) {
        if (entry.name == "LocalTextData") table.data.push_back({entry["key"].text, entry["text"].text});
    }
    return table;
}

std::optional<LocalizationText> FromCsv(std::string_view content, const std::string& column) {
    const auto textOf = [](const CSVReader::Cell& cell) {
        return std::string(Trim(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell)));
    };
    LocalizationText table;
    for (const auto& row : CSVReader::Read(content)) {
        if (!row.contains("Keys") || !row.contains(column)) return std::nullopt;
        table.data.push_back({textOf(row.at("Keys")), textOf(row.at(column))});
    }
    if (table.data.empty()) return std::nullopt;
    return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           const std::string& lang_key) {
    if (IsJson(format)) return FromJson(content);
    if (IsXml(format)) return FromXml(content);
    if (format == TextFormat::Obsolete) return FromCsv(content, lang_key);
    return std::nullopt;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
    if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) return found->text;
    if (!defVal.empty()) return std::string(defVal);
    Log::Error("LocalizationManager: Text with key '{}'  does not exist .", key);
    return std::string(empty);
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    const auto lines = SplitLines(data);
    if (lines.empty()) return {};
    const auto header = SplitCells(lines.front());
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = SplitCells(lines[line]);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) row[header[i]] = ReadCell(cells[i]);
    }
    return rows;
}

}  // namespace KUZ::Localization
