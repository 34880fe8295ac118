/*
 * Bakes one group: paints it, describes it as an index entry and writes its PNG. Paint picks
 * between the group's declared bounds, kept to the pixel, and a measured extent that is painted
 * with room to spare and then trimmed. The Raster it returns ties pixels to drawing coordinates,
 * and BakePicture uses that to place the pivot, border, label and outline. Lengths pass through
 * three units: drawing units, pixels (times the raster's scale) and world units (divided by
 * DrawingPixelsPerUnit, with y turned upwards). An empty bitmap stands for a marker, which gets an
 * entry but no PNG.
 */
#include "picture.h"

#include "outline.h"
#include "rasteriser.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using Json = nlohmann::ordered_json;

constexpr double DrawingPixelsPerUnit = 108;
constexpr int MaxSide = 4096;
// Pixels kept around what was painted when a picture is trimmed; pictures with declared bounds
// have none.
constexpr int Margin = 1;
constexpr int Slack = 4;  ///< Pixels painted around a group's extent, for anti-aliasing and rounding.
constexpr std::size_t MaxOutlinePoints = 24;

/// A bitmap and the area of the drawing that it shows.
struct Raster {
    Bitmap bitmap;
    Box area;
    // Pixels per drawing unit, which can be less than the group asked for.
    double scale = 1;

    Point ToPixels(Point point) const {
        return {(point.x - area.x) * bitmap.width / area.width, (point.y - area.y) * bitmap.height / area.height};
    }
    Point FromPixels(Point pixel) const {
        return {area.x + pixel.x * area.width / bitmap.width, area.y + pixel.y * area.height / bitmap.height};
    }
};

// Lowers the scale until the longer side fits: an area 8192 wide at scale 1, with 4096 allowed,
// gets 0.5.
double ScaleToFit(double wanted, Box area, int side) {
    return std::min(wanted, side / std::max(area.width, area.height));
}

Raster PaintExactly(const Drawing& drawing, const Group& group, Box area) {
    const double scale = ScaleToFit(group.scale, area, MaxSide);
    const auto pixels = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    // Each side is rounded to whole pixels by itself, so the scale is worked out again from the
    // width: 10.3 units at scale 1 become 10 pixels and a scale of about 0.971.
    return {PaintGroup(drawing, group, area, pixels(area.width), pixels(area.height)), area,
            pixels(area.width) / area.width};
}

Raster PaintTrimmed(const Drawing& drawing, const Group& group, Box extent) {
    // Leaves room for what is added around the extent: 4096 - 2 * 6 = 4084, so a canvas with its
    // slack is at most 4092 wide.
    const double scale = ScaleToFit(group.scale, extent, MaxSide - 2 * (Slack + Margin + 1));
    // Every picture is painted on the drawing's own pixel grid, so that neighbouring pictures meet exactly.
    const double left = std::floor(extent.x * scale) - Slack;
    // With x = 10.3, width 5.5 and scale 2, `left` is 20 - 4 = 16 and the canvas is 11 + 8 = 19
    // pixels wide, showing 8 to 17.5.
    const double top = std::floor(extent.y * scale) - Slack;
    const auto toArea = [&](PixelBox box) {
        return Box{(left + box.x) / scale, (top + box.y) / scale, box.width / scale, box.height / scale};
    };
    const PixelBox canvas{0, 0, static_cast<int>(std::ceil(extent.width * scale)) + 2 * Slack,
                          static_cast<int>(std::ceil(extent.height * scale)) + 2 * Slack};
    const Bitmap bitmap = PaintGroup(drawing, group, toArea(canvas), canvas.width, canvas.height);

    const PixelBox painted = PaintedBox(bitmap);
    if (painted.width == 0) {
        return {};
    }
    const PixelBox kept{painted.x - Margin, painted.y - Margin, painted.width + 2 * Margin,
                        painted.height + 2 * Margin};
    return {Crop(bitmap, kept), toArea(kept), scale};
}

// Declared bounds never give a marker, as their bitmap is at least one pixel each way. Without
// them, a group that has no extent or paints nothing does.
Raster Paint(const Drawing& drawing, const Group& group) {
    if (group.bounds) {
        return PaintExactly(drawing, group, *group.bounds);
    }
    const Box extent = MeasureGroup(drawing, group);
    if (extent.width <= 0 || extent.height <= 0) {
        return {};
    }
    Raster raster = PaintTrimmed(drawing, group, extent);
    // Clipped-away shapes can make a group seem too large for its scale; now its true size is known.
    if (!raster.bitmap.pixels.empty() && raster.scale < group.scale) {
        raster = PaintTrimmed(drawing, group, raster.area);
    }
    return raster;
}

/// Keeps the index readable; adding zero turns -0 into 0.
double Rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

Json ToJson(Point point) {
    return {Rounded(point.x), Rounded(point.y)};
}

// World y points up and drawing y down, hence the minus: an offset of (54, 108) becomes (0.5, -1).
Json ToWorld(Point offset) {
    return ToJson({offset.x / DrawingPixelsPerUnit, -offset.y / DrawingPixelsPerUnit});
}

}  // namespace

Json BakePicture(const Drawing& drawing, const Group& group, const std::filesystem::path& folder) {
    Raster raster = Paint(drawing, group);
    const bool isMarker = raster.bitmap.pixels.empty();
    // In drawing coordinates. A marker has no area to take a centre from, so its own translation
    // places it.
    const Point pivot = group.pivot.value_or(isMarker ? group.translation : raster.area.Centre());

    Json entry = {{"id", group.id},
                  {"size", {raster.bitmap.width, raster.bitmap.height}},
                  {"pixelsPerUnit", Rounded(DrawingPixelsPerUnit * raster.scale)},
                  {"pivot", ToJson(isMarker ? Point{} : raster.ToPixels(pivot))},
                  {"position", ToWorld(pivot - drawing.origin)},
                  {"opaque", !isMarker && IsOpaque(raster.bitmap)}};
    if (!group.parent.empty()) {
        entry["parent"] = group.parent;
    }
    if (group.hidden) {
        entry["hidden"] = true;
    }
    if (group.border) {
        for (const double side : *group.border) {
            // The trimmed picture's margin pushes its border inwards: a side of 12 at scale 2 is
            // 25 pixels there and 24 with declared bounds. A side of 0 stays 0.
            entry["border"].push_back(side > 0 ? std::lround(side * raster.scale) + (group.bounds ? 0 : Margin) : 0);
        }
    }
    if (group.labelCentre) {
        entry["label"] = ToWorld(*group.labelCentre - pivot);
        entry["label"].push_back(Rounded(group.labelSize / DrawingPixelsPerUnit));
    }
    if (!isMarker) {
        for (const Point point : TraceOutline(raster.bitmap, MaxOutlinePoints)) {
            entry["outline"].push_back(ToWorld(raster.FromPixels(point) - pivot));
        }
        BleedColour(raster.bitmap);
        // The id is the file name, so two groups of one drawing must not share an id: they are
        // baked at the same time into one folder.
        WritePng(raster.bitmap, folder / (group.id + ".png"));
    }
    return entry;
}

}  // namespace art
