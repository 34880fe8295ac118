// The game's pause: time stands still, sound and tweens are held.
#pragma once

#include "services/core/safe_event.h"

namespace KUZ {

class PauseManager {
public:
    static inline StaticSafeEvent<bool> OnPause;

    /// Start-up hook: the game pauses with the application, unless the player has paused it or an ad is showing.
    static void StaticAwake();

    /// `save_state` marks it as the player's wish, which outlasts a trip to the background.
    static void SetPause(bool pause, bool save_state = true);
    static bool IsPaused();
    static void TogglePause() { SetPause(!IsPaused()); }
};

class TweenDefaults {
public:
    /// Start-up hook: tweens follow the game's pause.
    static void InitDefault();
    /// Resuming also plays the tweens that were paused before the game was.
    static void OnPause(bool paused);
};

}  // namespace KUZ
