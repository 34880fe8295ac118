#pragma once

namespace KUZ {

/// How a change of scene fades: as the settings say, over its duration, or not at all.
enum class TransitionMethod { Default, Tween, None };

}  // namespace KUZ
