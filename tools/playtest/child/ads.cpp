/*
 * Gets the player past the rating dialogue and full-screen ads.
 */
#include "playtest/child/ads.h"

#include "services/platform/ads_interop.h"

namespace playtest {
namespace {

/// Hears the question out, and closes the dialogue.
Routine DeclineToRate() {
    co_await RealSeconds(4);
    // Has no end of its own; it lasts as long as Child keeps advancing it.
    for (;;) {
        co_await Tap(Find("CloseButton"));
        co_await RealSeconds(2);
    }
}

}  // namespace

void TeachRateMe(Lessons& lessons) {
    lessons["RateMeScene"] = DeclineToRate;
}

bool IsAdShowing() {
    return KUZ::AdsInterop::isFullscreenAdVisible();
}

Routine CloseAd() {
    // The interrupted lesson may still be holding a press.
    Release();
    while (IsAdShowing()) {
        co_await NextFrame();
        if (const auto cross = Find("CloseAd"); IsInSight(cross)) co_await Tap(cross);
    }
}

}  // namespace playtest
