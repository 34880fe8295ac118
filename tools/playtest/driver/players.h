// The players that need not know the game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"

namespace playtest {

/// Taps, drags, rubs and presses keys at random, for ever.
engine::Routine Monkey(std::uint64_t seed);

/// Plays a list of lines `SECONDS tap OBJECT_NAME`, `SECONDS press|move|release X Y` (pixels from the top left, as on
/// a screenshot) and `SECONDS key NAME`. Throws at once, with file and line, for a line that it cannot read.
engine::Routine Replay(const std::string& file);

}  // namespace playtest
