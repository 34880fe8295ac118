/*
 * Drives a list of blends from fraction 0 to exactly 1, looking at the cast again after each wait.
 */
#include "extenders/over_seconds.h"

namespace Torvane::Extenders {

Routine OverSeconds(float seconds, Wait (*wait)(), Cast cast, std::vector<Blend> blends) {
    float elapsed = 0;
    while (cast.IsAlive()) {
        // With `seconds` at 0 the first step is already the last, so nothing is divided by 0.
        const bool isLast = !(elapsed < seconds);
        for (const Blend& blend : blends) blend(isLast ? 1 : elapsed / seconds);
        if (isLast) break;
        elapsed += Time::Delta();
        co_await wait();
    }
}

}  // namespace Torvane::Extenders
