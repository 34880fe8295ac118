/*
 * Measures and paints single groups with librsvg and cairo. Both entry points load the drawing
 * afresh, wrapped in an outer SVG element whose viewBox picks the visible area, and address the
 * group by its layer. Handles and surfaces belong to one call, so concurrent calls do not share
 * them. Errors from librsvg become exceptions.
 */
#include "rasteriser.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

void ThrowIfSet(GError* error) {
    if (error != nullptr) {
        // Copied before the error is freed, because the message belongs to it.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Pixel FromCairo(Pixel stored) {
    std::uint32_t word = 0;
    // The word is read in the machine's own byte order, as cairo wrote it, so the shifts below
    // hold on any machine. A Pixel must be four bytes.
    std::memcpy(&word, &stored, sizeof word);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        const std::uint32_t value = (word >> shift) & 255;
        // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. Alpha 0 has returned above, as it would divide by zero.
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The view is chosen in the document and not by a cairo transform: librsvg blends translucent shapes on a surface
/// that covers only the document's viewport.
Handle Load(const Drawing& drawing, Box view) {
    // Without `preserveAspectRatio="none"` a view whose proportions differ slightly from the
    // bitmap's, after rounding to whole pixels, would be centred with gaps and not stretched.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", view.x,
        view.y, view.width, view.height, drawing.svg);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    ThrowIfSet(error);
    return handle;
}

}  // namespace

Box MeasureGroup(const Drawing& drawing, const Group& group) {
    // A view and a viewport of one unit each make the scale 1, so the box comes back in drawing
    // units.
    const Handle handle = Load(drawing, {0, 0, 1, 1});
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), group.layer.c_str(), &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap PaintGroup(const Drawing& drawing, const Group& group, Box area, int width, int height) {
    const Handle handle = Load(drawing, area);
    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap's memory, which therefore has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), context, group.layer.c_str(), &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Checked only after the context and surface are released, so a failure leaks neither.
    ThrowIfSet(error);

    for (Pixel& pixel : bitmap.pixels) {
        pixel = FromCairo(pixel);
    }
    return bitmap;
}

}  // namespace art
