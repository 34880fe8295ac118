// Random numbers that replay from a seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator (SplitMix64). Effects that must not disturb the game's draws own one.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded, whichever side of `min` it lies on; `min` when the two are equal.
    int Range(int min, int max) {
        const std::int64_t span = std::int64_t{max} - min;
        if (span == 0) return min;
        const auto step = static_cast<std::int64_t>(Next() >> 1) % span;
        return static_cast<int>(span > 0 ? min + step : min - step);
    }

private:
    std::uint64_t _state;
};

/// The game's global generator.
class Random {
public:
    static Generator& Global();
    static float Value() { return Global().Value(); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static int Range(int min, int max) { return Global().Range(min, max); }

    /// One element, uniformly; throws for an empty list.
    template <class List>
    static decltype(auto) Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
};

}  // namespace engine
