#include "rasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <stdexcept>

namespace art {
namespace {

void ThrowIfSet(GError* error) {
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Pixel FromCairo(Pixel stored) {
    std::uint32_t word = 0;
    std::memcpy(&word, &stored, sizeof word);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        const std::uint32_t value = (word >> shift) & 255;
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

struct Rasteriser::Document {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    RsvgRectangle viewport{};
};

Rasteriser::Rasteriser(const Drawing& drawing) : _document(std::make_unique<Document>()) {
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(drawing.svg.data());
    _document->handle.reset(rsvg_handle_new_from_data(data, drawing.svg.size(), &error));
    ThrowIfSet(error);
    _document->viewport = {drawing.viewBox.x, drawing.viewBox.y, drawing.viewBox.width, drawing.viewBox.height};
}

Rasteriser::~Rasteriser() = default;

Box Rasteriser::Extent(const Group& group) const {
    GError* error = nullptr;
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(_document->handle.get(), group.layer.c_str(), &_document->viewport, &ink,
                                       nullptr, &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap Rasteriser::Paint(const Group& group, Box area, int width, int height) const {
    Bitmap bitmap(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, width / area.width, height / area.height);
    cairo_translate(context, -area.x, -area.y);

    GError* error = nullptr;
    rsvg_handle_render_layer(_document->handle.get(), context, group.layer.c_str(), &_document->viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);

    for (Pixel& pixel : bitmap.pixels) {
        pixel = FromCairo(pixel);
    }
    return bitmap;
}

} // namespace art
