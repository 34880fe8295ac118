/*
 * Reads colours from hexadecimal text, and picks a random one from a fixed palette after removing
 * the entries that equal one of the caller's exceptions.
 */
#include "extenders/colors.h"

#include "extenders/collections.h"

namespace Torvane::Extenders {
inline namespace ColorExtender {

Color FromHex(std::string hex) {
    for (auto place = hex.find("0x"); place != std::string::npos; place = hex.find("0x", place)) hex.erase(place, 2);
    std::erase(hex, '#');
    // Eight digits keep their alpha, while seven, or more than eight, are cut to the first six:
    // "0xFF00FF7" is read as "#FF00FF".
    const auto color = hex.size() < 6 ? std::nullopt : Color::Parse("#" + hex.substr(0, hex.size() == 8 ? 8 : 6));
    if (!color) throw std::invalid_argument("Not a hexadecimal colour: " + hex);
    return *color;
}

Color GetRandomColorFromStandartsExcept(const std::vector<Color>& exceptionList) {
    std::vector<Color> colors = {
        Color::Black(),       Color::Hex(0x0000FF), Color::Clear(), Color::Hex(0x00FFFF), {0.5f, 0.5f, 0.5f, 1},
        Color::Hex(0xFF00FF), Color::Hex(0xFF0000), Color::White(), Color::Hex(0xFFEB04), Orange,
    };
    std::erase_if(colors, [&](Color color) { return IndexOf(exceptionList, color) >= 0; });
    return GetRandomItem(colors);
}

}  // namespace ColorExtender
}  // namespace Torvane::Extenders
