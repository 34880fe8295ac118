// Helpers over colours.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/script.h"

namespace Torvane::Extenders {
inline namespace ColorExtender {

/// Fully transparent: whoever paints with it sets the alpha.
inline constexpr Color Orange = Color::Hex(0xFFBE5A, 0);
inline constexpr Color Brown = Color::Hex(0x8C5028);
inline constexpr Color Violet = Color::Hex(0xDC50D2);

inline float GetHue(Color color) {
    return color.ToHsv().x;
}
inline float GetSaturation(Color color) {
    return color.ToHsv().y;
}
inline float GetBrightness(Color color) {
    return color.ToHsv().z;
}

// The results are opaque, and the values are not clamped.
[[nodiscard]] inline Color SetHue(Color color, float value) {
    return Color::FromHsv(color.ToHsv().WithX(value));
}
[[nodiscard]] inline Color SetSaturation(Color color, float value) {
    return Color::FromHsv(color.ToHsv().WithY(value));
}
[[nodiscard]] inline Color SetBrightness(Color color, float value) {
    return Color::FromHsv(color.ToHsv().WithZ(value));
}

/// "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws for anything shorter or not hexadecimal.
Color FromHex(std::string hex);
/// "RRGGBB".
inline std::string ToHex(Color color) {
    return color.ToHex().substr(0, 6);
}

Color GetRandomColorFromStandartsExcept(const std::vector<Color>& exceptionList);

}  // namespace ColorExtender
}  // namespace Torvane::Extenders
