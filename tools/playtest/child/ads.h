// Getting past what comes between scenes on a phone.
#pragma once

#include "playtest/child/child.h"

namespace playtest {

void TeachRateMe(Lessons& lessons);

bool IsAdShowing();
/// Waits for the full-screen ad's cross and taps it. Ends when the ad has gone, however that came about.
Routine CloseAd();

}  // namespace playtest
