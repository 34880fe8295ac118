// Small functions of numbers.
#pragma once

#include "engine/core/random.h"

namespace KUZ::Post {

// Picks random signs and tests for even numbers. The float overload of `IsEven` drops the fraction
// first, so 2.9 and -0.5 both count as even.
struct Utils {
    static constexpr int maxTutorialLevel = 5;

    static int RandomSign() { return engine::Random::Value() < 0.5f ? 1 : -1; }
    static constexpr bool IsEven(int number) { return number % 2 == 0; }
    static constexpr bool IsEven(float number) { return IsEven(static_cast<int>(number)); }
};

}  // namespace KUZ::Post
