// Measuring UTF-8 text in characters rather than bytes.
#pragma once

#include <algorithm>
#include <string_view>

namespace KUZ {

constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

constexpr int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

/// The bytes that the first `count` characters take.
constexpr std::size_t BytesOfCharacters(std::string_view text, int count) {
    return std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- == 0; }) - text.begin();
}

}  // namespace KUZ
