// The parcel games, and the steps that other tasks share with them.
#pragma once

#include "playtest/child/child.h"

namespace playtest {

/// Signs or stamps the waybill that is showing, if any, and ends when that is done.
Routine FillInWaybill();
/// Taps a parcel that has the wanted number, or one that has not, if a finger can reach one.
Routine TapParcel(bool wanted);
/// Taps "RepeatButton" or "ContinueButton" if the repeat panel is showing.
Routine AnswerRepeatPanel(std::string button);
/// For ever: picks wanted parcels, goes on at the repeat panel, and fills in the waybill.
Routine PlayParcelGame();

void TeachShelves(Lessons& lessons);

}  // namespace playtest
