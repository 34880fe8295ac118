#pragma once

#include "geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace art {

/// A top-level group of a drawing, which becomes one picture. Coordinates are the file's, with the group's own
/// translation already applied.
struct Group {
    std::string id;
    std::string layer;  ///< Selects this group in `Drawing::svg`.
    std::string where;  ///< "file:line", for messages.
    std::string parent;
    bool hidden = false;
    double scale = 1;
    Point translation;
    std::optional<Point> pivot;
    std::optional<Box> bounds;
    std::optional<std::array<double, 4>> border;
    std::optional<Point> labelCentre;
    double labelSize = 0;
};

/// An SVG file with its `data-` attributes read and checked.
struct Drawing {
    std::string svg;  ///< The root element, set up to keep its coordinates and clip nothing when nested in another.
    Point origin;
    std::vector<Group> groups;
};

/// Throws std::runtime_error, naming file and line, when the text breaks the conventions.
Drawing ParseDrawing(const std::string& fileName, const std::string& text);

}  // namespace art
