#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Any common picture format; nothing when it cannot be read. Safe on any thread.
    static std::optional<Bitmap> Load(const std::string& file);
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// For pictures from outside: only PNG and JPEG, and nothing larger than `largestSide` pixels either way, which is
    /// read from the header before anything is decoded.
    static std::optional<Bitmap> DecodeFromOutside(std::string_view bytes, int largestSide = 4096);
    bool SavePng(const std::string& file) const;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Half the size each way, rounded up.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
