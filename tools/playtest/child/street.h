#pragma once

#include "playtest/child/child.h"

namespace playtest {

/// The three quadcopter flights and the moped ride.
void TeachStreet(Lessons& lessons);

}  // namespace playtest
