/*
 * Finds, cuts out and finishes the painted part of a picture, and saves it as a PNG. The functions
 * share the row-by-row layout of Bitmap and keep no state between calls. BleedColour changes its
 * bitmap in place but leaves alpha alone, so PaintedBox and IsOpaque give the same answer before
 * and after it.
 */
#include "bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

// How far colour spreads, in pixels, diagonals included. Transparent pixels further out keep the
// values they had.
constexpr int BleedRings = 3;

struct Cell {
    int x;
    int y;
};

// Visits the three by three block around the cell, the cell itself included, less whatever lies
// outside the bitmap.
template <typename Visit>
void ForNeighbours(const Bitmap& bitmap, Cell cell, Visit visit) {
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            if (bitmap.Contains(x, y)) {
                visit(Cell{x, y}, bitmap.Index(x, y));
            }
        }
    }
}

}  // namespace

// Right and bottom are exclusive: a lone pixel at 3,2 gives left 3 and right 4, so a width of 1.
// Right therefore stays 0 only if nothing is painted.
PixelBox PaintedBox(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Bitmap Crop(const Bitmap& bitmap, PixelBox box) {
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (bitmap.Contains(box.x + x, box.y + y)) {
                cropped.At(x, y) = bitmap.At(box.x + x, box.y + y);
            }
        }
    }
    return cropped;
}

// A bitmap without pixels counts as opaque.
bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

// Works outwards in rings from the painted pixels. A blank pixel is queued once, by the first
// coloured neighbour that reaches it, and gets the mean of its coloured neighbours.
void BleedColour(Bitmap& bitmap) {
    enum class State : std::uint8_t { Blank, Queued, Coloured };
    std::vector<State> states(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, states.begin(),
                           [](Pixel pixel) { return pixel.alpha == 0 ? State::Blank : State::Coloured; });

    std::vector<Cell> next;
    const auto queue = [&](Cell cell, std::size_t index) {
        if (states[index] == State::Blank) {
            states[index] = State::Queued;
            next.push_back(cell);
        }
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (states[bitmap.Index(x, y)] == State::Coloured) {
                ForNeighbours(bitmap, {x, y}, queue);
            }
        }
    }

    for (int ring = 0; ring < BleedRings; ++ring) {
        std::vector<Cell> cells;
        cells.swap(next);
        for (const Cell cell : cells) {
            int red = 0;
            int green = 0;
            int blue = 0;
            int count = 0;
            ForNeighbours(bitmap, cell, [&](Cell, std::size_t index) {
                if (states[index] == State::Coloured) {
                    red += bitmap.pixels[index].red;
                    green += bitmap.pixels[index].green;
                    blue += bitmap.pixels[index].blue;
                    ++count;
                }
            });
            // The count is at least 1, since a cell is queued only from a coloured neighbour. Reds
            // of 255 and 100 give 355 / 2 = 177, rounded down.
            const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
            bitmap.At(cell.x, cell.y) = {mean(red), mean(green), mean(blue), 0};
        }
        // The ring is marked as coloured only after all its means are set; otherwise cells would
        // average others of their own ring, and the result would depend on the order of the scan.
        for (const Cell cell : cells) {
            states[bitmap.Index(cell.x, cell.y)] = State::Coloured;
            ForNeighbours(bitmap, cell, queue);
        }
    }
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, so a failure in a later call also
    // lands in this branch. The file is closed by its owner when the exception leaves.
    if (!out || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    png_init_io(png, out.get());
    // Flat colours pack a fifth smaller unfiltered, and load faster.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 8);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) {
        // Hands the row over without a copy, which needs Pixel to stay four bytes in the order
        // red, green, blue, alpha.
        png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.pixels[bitmap.Index(0, y)]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace art
