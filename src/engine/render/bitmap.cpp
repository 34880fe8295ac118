/*
 * Decodes pictures into an RGBA buffer, saves it as PNG and scales it down by half.
 * DecodeFromOutside checks the size in the header against a limit before it allocates pixels; Load
 * and Decode set no such limit. libpng writes straight into the buffer, while DecodeBy copies the
 * rows of an SDL surface. They share one layout, computed by Offset: four bytes per pixel, row
 * after row without padding.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>

#include "engine/core/resources.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Counts in bytes. Width 10 puts (3, 2) at (2 * 10 + 3) * 4 = 92. The offset of (0, 1) is also the
// length of a row, and that of (0, height) the size of the buffer. The cast comes first so that
// the product is not computed in int.
std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size in a JPEG's frame header, which follows the markers before it.
std::optional<Size> JpegSize(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    // The frame header is read up to `at + 8`, which this bound keeps inside the bytes.
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        if (byte(at) != 0xFF) return std::nullopt;
        const std::uint8_t marker = byte(at + 1);
        // Extra FF bytes may pad the space before a marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = (std::size_t{byte(at + 2)} << 8) | byte(at + 3);
        // Frame headers use C0 to CF except these three, which mark other segments.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // The height comes before the width: 02 58 03 20 is 600 high and 800 wide.
            return Size{(std::uint32_t{byte(at + 7)} << 8) | byte(at + 8),
                        (std::uint32_t{byte(at + 5)} << 8) | byte(at + 6)};
        }
        // The length counts its own two bytes but not the marker's, so less than 2 is malformed.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

/// Decodes through SDL_image: by `load`, or by whichever of its decoders takes the bytes.
std::optional<Bitmap> DecodeBy(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // not safe to race
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!source) return std::nullopt;
    Surface surface(load ? load(source.get()) : IMG_Load_RW(source.get(), 0), &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // A surface's rows may be padded to `pitch` bytes, so they are copied one at a time.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.rgba[Offset(bitmap, 0, y)], row, Offset(bitmap, 0, 1));
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::DecodeFromOutside(std::string_view bytes, int largestSide) {
    const auto fits = [&](Size size) {
        const auto limit = static_cast<std::uint32_t>(largestSide);
        return size.width > 0 && size.height > 0 && size.width <= limit && size.height <= limit;
    };
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        if (!fits({png.width, png.height})) {
            // Needed because png_image_finish_read, which frees it otherwise, is not reached.
            png_image_free(&png);
            return std::nullopt;
        }
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
        return bitmap;
    }
    const auto jpeg = JpegSize(bytes);
    if (!jpeg || !fits(*jpeg)) return std::nullopt;
    // Only the JPEG decoder: another of the library's decoders may claim the bytes of what only looks like one.
    auto bitmap = DecodeBy(bytes, &IMG_LoadJPG_RW);
    // The limit was checked against the header, so a picture that decodes to another size is
    // refused.
    if (!bitmap || bitmap->width != static_cast<int>(jpeg->width) || bitmap->height != static_cast<int>(jpeg->height)) {
        return std::nullopt;
    }
    return bitmap;
}

// The size of the buffer is computed from the width and height, so those two must be initialised
// before it. The buffer starts as zeros, which serve as Color::Clear().
Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height), rgba(Offset(*this, 0, height)) {
    if (fill == Color::Clear()) return;
    const std::uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], pixel, 4);
}

std::optional<Bitmap> Bitmap::Load(const std::string& file) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return std::nullopt;
    return ReadingFile(file, [&]() -> std::optional<Bitmap> {
        // A PNG goes straight into its place: a second buffer for a large picture costs as much as the decoding.
        png_image png{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) return Decode(*bytes);
        // Freed however the reading ends; after a finished or failed read this does nothing.
        const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, &png_image_free);
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
        return bitmap;
    });
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return DecodeBy(bytes, nullptr);
}

bool Bitmap::SavePng(const std::string& file) const {
    // The surface borrows the pixels and neither copies nor frees them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// `rgba.at` checks the offset against the whole buffer only, so x has to lie within the row: x
// equal to the width gives the first pixel of the next one.
Color Bitmap::At(int x, int y) const {
    const auto channel = [&](int i) { return static_cast<float>(rgba.at(Offset(*this, x, y) + i)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Set(int x, int y, Color color) {
    std::size_t offset = Offset(*this, x, y);
    for (const float channel : {color.r, color.g, color.b, color.a}) rgba.at(offset++) = ToByte(channel);
}

// Averages blocks of two by two pixels, each channel on its own. An odd side rounds up, so 5
// becomes 3, and its last row or column is paired with itself. Adding 2 before dividing by 4
// rounds to nearest: 0, 0, 1 and 1 give 4 / 4 = 1.
Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = &rgba[Offset(*this, 0, y)];
        const std::uint8_t* lower = &rgba[Offset(*this, 0, std::min(y + 1, height - 1))];
        for (int x = 0; x < width; x += 2) {
            const int left = x * 4;
            const int right = std::min(x + 1, width - 1) * 4;
            for (int c = 0; c < 4; ++c) {
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace engine
