#pragma once

#include <vector>

#include "engine/animation/tween_player.h"
#include "engine/script.h"

namespace GameHelpers {

/// Controls for tweens that may not have been made yet, or may have ended.
class TweenController {
public:
    static void SequenceKill(const Tween& sequence) { sequence.Kill(); }
    static void TweenKill(const Tween& tween) { tween.Kill(); }
    static void TweenPause(const Tween& tween) { tween.Pause(); }
    static void TweenPlay(const Tween& tween) { tween.Play(); }
    /// Only a paused tween is completed.
    static void TweenComplete(const Tween& tween) {
        if (!tween.IsPlaying()) tween.Complete();
    }

    static void PlayAnimationsList(const std::vector<Ref<TweenPlayer>>& tweenAnimations) {
        for (const auto& animation : tweenAnimations) animation->Play();
    }
    static void PauseAnimationsList(const std::vector<Ref<TweenPlayer>>& tweenAnimations) {
        for (const auto& animation : tweenAnimations) animation->Pause();
    }
};

}  // namespace GameHelpers
