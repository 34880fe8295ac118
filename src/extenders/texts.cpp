/*
 * Cuts texts at a sequence and wraps the standard regular expressions. The cutting functions pass
 * their search through `Found`, which turns a miss into an exception. A `Regex` compiles its
 * pattern once, and its copies share the compiled matcher.
 */
#include "extenders/texts.h"

#include <regex>

namespace Torvane::Extenders {
namespace {

std::size_t Found(std::size_t place) {
    if (place == std::string_view::npos) throw std::invalid_argument("No such sequence in string");
    return place;
}

// Doubled braces are literal ones in a format string, so `EqualToX` with x = 3 gives `{3}`, and
// the default case with 2 and 5 gives `{2,5}`.
std::string RepeaterText(RegexRepeater repeater, int x, int y) {
    switch (repeater) {
        case RegexRepeater::MoreOrEqualZero: return "*";
        case RegexRepeater::MoreOrEqualToOne: return "+";
        case RegexRepeater::OneOrZero: return "?";
        case RegexRepeater::EqualToX: return fmt::format("{{{}}}", x);
        case RegexRepeater::MoreThanX: return fmt::format("{{{},}}", x);
        default: return fmt::format("{{{},{}}}", x, y);
    }
}

}  // namespace

// With "abba1" and "b" the set is "ab", and "1" is left. When every character is in the set the
// search gives `npos`, which `min` turns into the length, for an empty result.
std::string StringExtender::TrimStartWithSequence(std::string_view text, std::string_view sequence) {
    const auto characters = text.substr(0, Found(text.find(sequence)) + sequence.size());
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

// With "x1-1" and "-" the set is "-1", and "x" is left. If nothing survives, `npos + 1` wraps to 0
// and the result is empty.
std::string StringExtender::TrimEndWithSequence(std::string_view text, std::string_view sequence) {
    const auto characters = text.substr(Found(text.rfind(sequence)));
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string StringExtender::GetValueTillSequenceFromEnd(std::string_view text, std::string_view sequence) {
    return std::string(text.substr(Found(text.rfind(sequence)) + sequence.size()));
}

struct Regex::Matcher {
    std::regex compiled;
};

// The matcher is built from `_pattern`, not from the moved-from argument. This relies on
// `_pattern` being declared before `_matcher`.
Regex::Regex(std::string pattern)
    : _pattern(std::move(pattern)), _matcher(std::make_shared<Matcher>(std::regex(_pattern))) {}

bool Regex::IsMatch(std::string_view text) const {
    return std::regex_search(text.begin(), text.end(), _matcher->compiled);
}

// The repeater binds before the group is added: "ab" with `MoreOrEqualToOne` becomes "(ab+)",
// which repeats only the "b". A further repeater would then apply to the whole group.
Regex RegexExtender::AppendRepeater(const Regex& regex, RegexRepeater repeaterType, int x, int y) {
    return CreateWordRegex(regex.Pattern() + RepeaterText(repeaterType, x, y));
}

}  // namespace Torvane::Extenders
