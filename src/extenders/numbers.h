// Helpers over numbers. Halves round to the even neighbour.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/script.h"

namespace Torvane::Extenders {
inline namespace NumberExtender {

/// Relative to the size of the two, unless one of them is 0.
inline bool NearlyEqual(float a, float b, float epsilon = 0.025f) {
    if (a == b) return true;
    const float difference = std::abs(a - b);
    if (a == 0 || b == 0) return difference < epsilon;
    return difference / (double{std::abs(a)} + std::abs(b)) < epsilon;
}

/// Unlike `std::clamp`, it takes an inverted range, and tests the low end first.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T number, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return number < min ? min : std::min(number, max);
}

/// Both bounds excluded.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr bool IsBetween(T current, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return low < current && current < high;
}

inline float Floor(float number) {
    return std::floor(number);
}
inline int FloorToInt(float number) {
    return static_cast<int>(Floor(number));
}
inline float Round(float number, float roundFactor = 1) {
    return std::nearbyint(number / roundFactor) * roundFactor;
}
using engine::RoundToInt;
inline int RoundToInt(float number, float roundFactor) {
    return RoundToInt(Round(number, roundFactor));
}
inline float Pow(float number, float power) {
    return std::pow(number, power);
}

/// Give or take the fraction `delta` of itself.
inline float RandomizeWithDelta(float number, float delta) {
    return number + Random::Range(-number * delta, number * delta);
}

template <class E>
E ToEnum(int number) {
    for (const auto& entry : EnumEntries<E>()) {
        if (static_cast<int>(entry.value) == number) return entry.value;
    }
    throw std::invalid_argument(fmt::format("wrong string to parce: {}", number));
}

}  // namespace NumberExtender
}  // namespace Torvane::Extenders
