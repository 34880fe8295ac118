#pragma once

#include <limits>

/// Counts on from a stored number, which may be anything, without overflowing.
constexpr int OneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}
