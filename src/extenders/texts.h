// Helpers over texts, and a builder of the patterns that find objects by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/script.h"

namespace Torvane::Extenders {

inline namespace StringExtender {

/// Leaves `result` alone when the text is not exactly a name.
template <class E>
bool TryParceToEnum(std::string_view text, E& result) {
    const auto parsed = ParseEnum<E>(text);
    result = parsed.value_or(result);
    return parsed.has_value();
}

template <class E>
E ToEnum(std::string_view text) {
    if (const auto parsed = ParseEnum<E>(text)) return *parsed;
    throw std::invalid_argument(fmt::format("wrong string to parce: {}", text));
}

// These three throw `std::invalid_argument` when the text lacks the sequence.

/// Trims by the set of characters up to the end of the first `sequence`, so it may take more than those.
std::string TrimStartWithSequence(std::string_view text, std::string_view sequence);
/// Trims by the set of characters from the last `sequence` on.
std::string TrimEndWithSequence(std::string_view text, std::string_view sequence);
/// What follows the last `sequence`.
std::string GetValueTillSequenceFromEnd(std::string_view text, std::string_view sequence);

}  // namespace StringExtender

/// A regular expression that remembers its text. A malformed one throws when it is made.
class Regex {
public:
    explicit Regex(std::string pattern);

    const std::string& Pattern() const { return _pattern; }
    /// Whether it matches anywhere in `text`.
    bool IsMatch(std::string_view text) const;

private:
    struct Matcher;

    std::string _pattern;
    std::shared_ptr<const Matcher> _matcher;
};

enum class RegexRepeater { MoreOrEqualZero, MoreOrEqualToOne, OneOrZero, EqualToX, MoreThanX, MoreThanXLessThanY };

/// Texts go into the pattern unescaped.
inline namespace RegexExtender {

inline Regex CreateWordRegex(const std::string& word) {
    return Regex("(" + word + ")");
}
inline Regex CreateCharRegex(const std::string& characters) {
    return Regex("[" + characters + "]");
}
inline Regex CreateOrRegex() {
    return Regex("|");
}
inline Regex CreateSignedIntRegex() {
    return Regex(R"(([-+]\d+))");
}
inline Regex CreateNonSignedIntRegex() {
    return Regex(R"((\d+))");
}
inline Regex StartsWithText(const std::string& text) {
    return Regex("^" + text);
}
inline Regex EndsWithText(const std::string& text) {
    return Regex(text + "$");
}

inline Regex AppendRegex(const Regex& regex, const std::string& pattern) {
    return Regex(regex.Pattern() + pattern);
}
inline Regex AppendRegex(const Regex& regex, const Regex& other) {
    return AppendRegex(regex, other.Pattern());
}
inline Regex EndsWithText(const Regex& regex, const std::string& text) {
    return EndsWithText(regex.Pattern() + text);
}
inline Regex AppendWord(const Regex& regex, const std::string& word) {
    return AppendRegex(regex, "(" + word + ")");
}
inline Regex AppendInt(const Regex& regex) {
    return AppendWord(regex, R"(\-*\d+)");
}
inline Regex AppendNonSignedInt(const Regex& regex) {
    return AppendRegex(regex, CreateNonSignedIntRegex());
}
inline Regex AppendSpace(const Regex& regex) {
    return AppendWord(regex, R"(\s+)");
}
inline Regex AppendAnyChar(const Regex& regex) {
    return AppendWord(regex, ".");
}
inline Regex AppendChars(const Regex& regex, const std::string& characters) {
    return AppendRegex(regex, CreateCharRegex(characters));
}
inline Regex AppendOrRegex(const Regex& regex, const Regex& alternative) {
    return CreateWordRegex(regex.Pattern() + "|" + alternative.Pattern());
}
/// Repeats the last element of the pattern.
Regex AppendRepeater(const Regex& regex, RegexRepeater repeaterType, int x = 0, int y = 0);

}  // namespace RegexExtender
}  // namespace Torvane::Extenders
