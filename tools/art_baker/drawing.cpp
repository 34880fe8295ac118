/*
 * Turns the text of an SVG file into a Drawing: a list of groups to export and a rewritten SVG in
 * which each can be found by a unique id. Parse walks the groups directly under the root,
 * ReadGroup gathers the attributes of one, and the small readers below check each value. An absent
 * attribute gives a default or an empty optional, while a malformed one throws with file name and
 * line.
 */
#include "drawing.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace art {
namespace {

/// Reads numbers separated by commas or spaces; anything else gives an empty list.
std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (true) {
        // With only separators left, the search finds nothing and its huge result is cut to the
        // length, which empties the text.
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
        if (text.empty()) {
            return numbers;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", hence the second test. "10px" reads 10, then
        // stops at the 'p' and gives an empty list.
        if (error != std::errc{} || !std::isfinite(number)) {
            return {};
        }
        numbers.push_back(number);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
}

// Leaves no room for a slash or a dot, so an id such as "../x" is refused. The cast to unsigned
// char is needed because isalnum is undefined for negative values.
bool IsPictureName(std::string_view id) {
    return !id.empty() &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

class Parser {
public:
    Parser(const std::string& fileName, const std::string& text) : _fileName(fileName), _text(text) {}

    Drawing Parse() {
        pugi::xml_document document;
        // load_buffer parses a copy, so the text stays as it was and Where can count its lines
        // later.
        if (const auto result = document.load_buffer(_text.data(), _text.size()); !result) {
            throw std::runtime_error(fmt::format("{}: {}", Where(result.offset), result.description()));
        }
        pugi::xml_node root = document.document_element();

        Drawing drawing;
        const auto viewBox = ReadBox(root, "viewBox");
        if (!viewBox) {
            Fail(root, "the root element needs a viewBox");
        }

        // A scale on the root is the default for its groups, each of which may set its own.
        const double scale = ReadScale(root, 1);
        const auto children = root.children("g");
        // The list is copied first, because the loop moves each exported group into a wrapper and
        // would lose its way among the siblings.
        for (const pugi::xml_node node : std::vector(children.begin(), children.end())) {
            // A skipped group is not taken out: it stays in the SVG that is written below.
            if (!node.attribute("id") || !ReadFlag(node, "data-export", true)) {
                continue;
            }
            Group group = ReadGroup(node, scale);
            if (std::ranges::find(drawing.groups, group.id, &Group::id) != drawing.groups.end()) {
                Fail(node, fmt::format("a second group is called '{}'", group.id));
            }
            // A shape elsewhere in the file may share the group's id, so the group is found through a wrapper.
            const std::string wrapperId = fmt::format("baked.{}", group.id);
            pugi::xml_node wrapper = root.insert_child_before("g", node);
            wrapper.append_attribute("id") = wrapperId.c_str();
            wrapper.append_move(node);
            group.layer = "#" + wrapperId;
            drawing.groups.push_back(std::move(group));
        }

        // One group with a parent makes the whole drawing a puppet, whose origin is 0,0. Otherwise
        // it is the centre of the viewBox, unless data-origin names a point.
        const bool isPuppet = std::ranges::any_of(drawing.groups, [](const Group& g) { return !g.parent.empty(); });
        drawing.origin = ReadPoint(root, "data-origin").value_or(isPuppet ? Point{} : viewBox->Centre());

        // With the size equal to the viewBox, one unit of the drawing is one pixel at scale 1. A
        // width of 50 on a viewBox 432 wide would shrink it otherwise. Each attribute is removed
        // first so that it does not appear twice.
        for (const auto& [name, value] : {std::pair{"x", viewBox->x}, std::pair{"y", viewBox->y},
                                          std::pair{"width", viewBox->width}, std::pair{"height", viewBox->height}}) {
            root.remove_attribute(name);
            root.append_attribute(name) = value;
        }
        // Keeps shapes that reach beyond the viewBox from being clipped at its edge.
        root.remove_attribute("overflow");
        root.append_attribute("overflow") = "visible";
        std::ostringstream svg;
        root.print(svg, "", pugi::format_raw);
        drawing.svg = std::move(svg).str();
        return drawing;
    }

private:
    // The attributes are written in the group's own coordinates, so its translation is added to
    // get those of the drawing: pivot 0,54 under translate(216 0) becomes 216,54. Sizes do not
    // move.
    Group ReadGroup(pugi::xml_node node, double defaultScale) const {
        Group group;
        group.id = node.attribute("id").value();
        if (!IsPictureName(group.id)) {
            Fail(node, fmt::format("the id '{}' may hold only letters, digits, '_' and '-'", group.id));
        }
        group.where = Where(node.offset_debug());
        group.parent = node.attribute("data-parent").value();
        group.hidden = ReadFlag(node, "data-hidden", false);
        group.scale = ReadScale(node, defaultScale);
        group.translation = ReadTranslation(node);
        if (const auto pivot = ReadPoint(node, "data-pivot")) {
            group.pivot = *pivot + group.translation;
        }
        if (const auto box = ReadBox(node, "data-bounds")) {
            group.bounds = {box->x + group.translation.x, box->y + group.translation.y, box->width, box->height};
        }
        group.border = ReadNumbers<4>(node, "data-border");
        if (const auto label = ReadNumbers<3>(node, "data-label")) {
            group.labelCentre = Point{(*label)[0], (*label)[1]} + group.translation;
            group.labelSize = (*label)[2];
        }
        return group;
    }

    // Empty means that the attribute is absent. A present one must hold exactly Count numbers;
    // text that ParseNumbers cannot read comes back as an empty list and fails the same check.
    template <std::size_t Count>
    std::optional<std::array<double, Count>> ReadNumbers(pugi::xml_node node, const char* name) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            return std::nullopt;
        }
        const auto numbers = ParseNumbers(attribute.value());
        if (numbers.size() != Count) {
            Fail(node, fmt::format("{}=\"{}\" should be {} number(s)", name, attribute.value(), Count));
        }
        std::array<double, Count> result{};
        std::ranges::copy(numbers, result.begin());
        return result;
    }

    std::optional<Point> ReadPoint(pugi::xml_node node, const char* name) const {
        const auto numbers = ReadNumbers<2>(node, name);
        return numbers ? std::optional(Point{(*numbers)[0], (*numbers)[1]}) : std::nullopt;
    }

    std::optional<Box> ReadBox(pugi::xml_node node, const char* name) const {
        const auto numbers = ReadNumbers<4>(node, name);
        if (!numbers) {
            return std::nullopt;
        }
        const auto [x, y, width, height] = *numbers;
        // Written so that zero fails too: neither a viewBox nor bounds may be without area.
        if (width <= 0 || height <= 0) {
            Fail(node, fmt::format("{} needs a width and a height above zero", name));
        }
        return Box{x, y, width, height};
    }

    double ReadScale(pugi::xml_node node, double fallback) const {
        const double scale = ReadNumbers<1>(node, "data-scale").value_or(std::array{fallback})[0];
        if (scale <= 0) {
            Fail(node, "data-scale must be above zero");
        }
        return scale;
    }

    // The fallback applies only when the attribute is absent; an empty value or "yes" is an error.
    bool ReadFlag(pugi::xml_node node, const char* name, bool fallback) const {
        const std::string_view value = node.attribute(name).as_string(fallback ? "true" : "false");
        if (value != "true" && value != "false") {
            Fail(node, fmt::format("{}=\"{}\" should be true or false", name, value));
        }
        return value == "true";
    }

    Point ReadTranslation(pugi::xml_node node) const {
        constexpr std::string_view prefix = "translate(";
        const std::string_view text = node.attribute("transform").value();
        if (text.empty()) {
            return {};
        }
        if (text.starts_with(prefix) && text.ends_with(')')) {
            // For "translate(1 2) scale(2)" the part between is "1 2) scale(2", which stops at the
            // bracket, gives no numbers and so ends in the failure below. A single number moves
            // along x only.
            const auto numbers = ParseNumbers(text.substr(prefix.size(), text.size() - prefix.size() - 1));
            if (numbers.size() == 1 || numbers.size() == 2) {
                return {numbers[0], numbers.size() == 2 ? numbers[1] : 0};
            }
        }
        Fail(node, fmt::format("a top-level group may only be translated, not \"{}\"", text));
    }

    std::string Where(std::ptrdiff_t offset) const {
        const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
        return fmt::format("{}:{}", _fileName, 1 + std::count(_text.begin(), end, '\n'));
    }

    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const {
        throw std::runtime_error(fmt::format("{}: {}", Where(node.offset_debug()), message));
    }

    // Both refer to the caller's strings, so a Parser must not outlive them; ParseDrawing uses it
    // within a single expression.
    const std::string& _fileName;
    const std::string& _text;
};

}  // namespace

Drawing ParseDrawing(const std::string& fileName, const std::string& text) {
    return Parser(fileName, text).Parse();
}

}  // namespace art
