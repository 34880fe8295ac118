// Random picks that are not plain uniform ones.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/core/random.h"

namespace KUZ {

/// A list that deals all its items before it repeats one. It shuffles when it has grown or shrunk by two or more.
template <class T>
class RandomList : public std::vector<T> {
public:
    explicit RandomList(int capacity = 0) { this->reserve(capacity); }
    RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

    /// A default value when the list is empty.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(_lastShuffled - count) > 1) {
            engine::Random::Shuffle(*this);
            _lastShuffled = count;
            _index = 0;
        }
        _index = (_index + 1) % count;
        return (*this)[_index];
    }

    void ForceShuffle() { _lastShuffled = NeverShuffled; }
    /// Where the item dealt last stands.
    int index() const { return _index; }

private:
    static constexpr int NeverShuffled = -3;

    int _lastShuffled = NeverShuffled;
    int _index = 0;
};

class WeightedRandom {
public:
    /// The running sums of the weights, scaled to end at 1.
    static std::vector<float> CalcLookups(std::vector<float> weights) {
        const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
        float reached = 0;
        for (float& weight : weights) weight = reached += weight / sum;
        return weights;
    }

    /// The first index whose entry is not below `needle`, or the last one.
    static int binary_search(float needle, const std::vector<float>& lookups) {
        if (lookups.empty()) return 0;
        return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
    }

    /// An index, or -1 when there is none to choose.
    static int PrecalculatedRandomW(const std::vector<float>& lookups) {
        return lookups.empty() ? -1 : binary_search(engine::Random::Value(), lookups);
    }
    static int RandomW(std::vector<float> weights) { return PrecalculatedRandomW(CalcLookups(std::move(weights))); }
};

}  // namespace KUZ
