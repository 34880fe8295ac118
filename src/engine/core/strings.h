// Small text operations that depend on no locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The number that is the whole of `text`, blanks at the ends aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Lowers Latin letters only.
std::string ToLower(std::string_view text);
/// `text` without any of `characters` at its ends.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none: a stray byte, a sequence cut short,
/// an overlong form or a surrogate.
std::size_t Utf8SequenceLength(std::string_view text);
/// Outside text as a message may show it: bytes that are no UTF-8 and control characters written as \xNN, and cut to
/// about a hundred characters, so that a hostile file makes no hostile line.
std::string Printable(std::string_view text);
/// `Printable(text)` in double quotes.
std::string Quoted(std::string_view text);

/// How a log writes a bool: "True" or "False".
std::string_view TrueOrFalse(bool value);

/// "1 day" or "3 days": the count and the word for one or for many, as the count takes it.
std::string Counted(long long count, std::string_view one, std::string_view many);

}  // namespace engine
