/*
 * Converts colors between text, hue-saturation-value and channels that run from 0 to 1. Text that
 * cannot be read gives nullopt and not a default color.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/core/strings.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF0000},     {"green", 0x008000},  {"blue", 0x0000FF},
        {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"grey", 0x808080},
        {"lime", 0x00FF00},   {"brown", 0xA52A2A}, {"purple", 0x800080},
    };
    if (!text.starts_with('#')) {
        for (const auto& [name, rgb] : Names) {
            if (name == ToLower(text)) return Hex(rgb);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Up to four characters mean one digit a channel, more mean two. The next check then lets
    // through only 3, 4, 6 or 8, so #12345 is refused.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is not hex, so a pointer short of the end
        // means a bad digit.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // F and FF both give 1. #F80 gives 1, 0.533 and 0, and alpha keeps the 1 it began with.
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [&](float sector) {
        // For a hue of 1/3, k is 1, 5 and 3 in turn, which at full saturation and value gives 0,
        // 1, 0: green.
        const float k = Repeat(sector + hsv.x * 6, 6);
        return hsv.z - hsv.z * hsv.y * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Grey has no hue and black no saturation; either would divide by zero below.
    if (chroma == 0 || value == 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Red with more blue than green has a negative sector, such as -0.5 for (1, 0, 0.5), so the
    // hue has to be wrapped.
    return {Repeat(sector / 6, 1), chroma / value, value};
}

}  // namespace engine
