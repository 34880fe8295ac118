// The three issuance tasks and the payment that follows a parcel.
#pragma once

#include "playtest/child/child.h"

namespace playtest {

/// Plays the payment game that is showing, if any, until it is paid. It gets each one wrong first.
Routine Pay();

void TeachIssuance(Lessons& lessons);

}  // namespace playtest
