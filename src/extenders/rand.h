// Chances, picks and shuffles, all from the game's one generator. A pick from nothing throws `std::out_of_range`.
#pragma once

#include <climits>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/script.h"

namespace Torvane::Rand {

/// `probability` runs from 0 to 1.
inline bool Chance(float probability) {
    return Random::Value() <= probability;
}
/// Both ends included.
inline float Range(float min, float max) {
    return Random::Range(min, max);
}
/// `max` excluded.
inline int Range(int min, int max) {
    return Random::Range(min, max);
}
inline bool RandomBool() {
    return Chance(0.5f);
}
inline int RandomInt() {
    return Range(INT_MIN, INT_MAX);
}
inline float RandomFloat() {
    return Range(-1.0f, 1.0f) * std::numeric_limits<float>::max();
}

template <std::ranges::forward_range Items>
std::ranges::range_value_t<Items> GetRandomItem(const Items& items) {
    const auto count = static_cast<int>(std::ranges::distance(items));
    if (count == 0) throw std::out_of_range("There is nothing to pick from");
    return *std::ranges::next(std::ranges::begin(items), Range(0, count));
}

template <class E>
E GetRandomEnum(const std::vector<E>& exceptList = {}) {
    std::vector<E> allowed;
    for (const auto& entry : EnumEntries<E>()) {
        if (std::ranges::count(exceptList, entry.value) == 0) allowed.push_back(entry.value);
    }
    return GetRandomItem(allowed);
}

/// A shuffled copy, drawn from the last place to the first.
template <std::ranges::forward_range Items>
[[nodiscard]] auto Shuffle(const Items& items) {
    std::vector<std::ranges::range_value_t<Items>> copy(std::ranges::begin(items), std::ranges::end(items));
    for (int n = static_cast<int>(copy.size()); n > 0; --n)
        std::iter_swap(copy.begin() + n - 1, copy.begin() + Range(0, n));
    return copy;
}

}  // namespace Torvane::Rand

inline namespace Extensionss {

template <std::ranges::forward_range Items>
auto RandomOne(const Items& items) {
    return Torvane::Rand::GetRandomItem(items);
}

}  // namespace Extensionss

namespace Extensions {

/// A shuffled copy, drawn from the first place to the last.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::iter_swap(list.begin() + i, list.begin() + Random::Range(i, count));
    return list;
}

}  // namespace Extensions
