#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(Index(0, rows)) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
};

/// The smallest box around every pixel that is not wholly transparent; of no size if there is none.
PixelBox PaintedBox(const Bitmap& bitmap);

/// The box may reach outside the bitmap, where it is transparent.
Bitmap Crop(const Bitmap& bitmap, PixelBox box);

bool IsOpaque(const Bitmap& bitmap);

/// Gives the transparent pixels around a shape its colour, so that filtering blends in no black.
void BleedColour(Bitmap& bitmap);

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace art
