/*
 * Reads numbers from text, cuts text up, and makes outside text fit to show. `Parse` trims its
 * input before reading it, and `Quoted` builds on `Printable`, which steps through the text by
 * `Utf8SequenceLength`. Nothing here keeps state. `Trim` returns a view into its argument, so the
 * caller's text has to outlive the result.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus sign but no plus, so without this "+5" would be refused.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping before the end refuses "12px", and empty or out-of-range text comes back as an
    // error. `std::from_chars` reads "inf" and "nan" as floats, which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The bytes of longer UTF-8 sequences lie outside A to Z, so they pass through unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each turn cuts off the piece before the next separator: "a,,b" gives "a", "" and "b", and
    // empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask strips the length marker from the lead byte: 0x1F remains for two bytes, 0x0F for
    // three, 0x07 for four.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the lowest code point that needs so many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

std::string Printable(std::string_view text) {
    constexpr std::size_t MostCharacters = 100;
    std::string shown;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        // Tested only while text remains, so exactly 100 characters are shown without the
        // ellipsis. An escaped sequence counts as one character, however long its escapes.
        if (characters == MostCharacters) return shown + "…";
        const std::size_t length = Utf8SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        // The control characters from U+0080 to U+009F, which a terminal may obey as well, are shown byte by byte.
        const bool isControl =
            lead < 0x20 || lead == 0x7F || (lead == 0xC2 && length == 2 && static_cast<unsigned char>(text[1]) < 0xA0);
        if (length == 0 || isControl) {
            // A length of 0 still takes one byte, or the loop would never move on.
            for (const char byte : text.substr(0, std::max<std::size_t>(length, 1))) {
                shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
            }
            text.remove_prefix(std::max<std::size_t>(length, 1));
        } else {
            shown += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return shown;
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", Printable(text));
}

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string Counted(long long count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace engine
