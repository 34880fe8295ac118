// Playing an animator's states, and waiting on them.
#pragma once

#include "engine/animation/animator.h"
#include "extenders/routines.h"

namespace Torvane::Extenders {
inline namespace AnimatorExtender {

/// On layer 0, whatever layer was played on. False for an animator that has gone.
bool IsPlayingAnimation(Ref<Animator> animator, std::string_view state);
void PlayAnimationFromRandomTime(Ref<Animator> animator, std::string_view state, int layer = 0);

/// Waits for a transition to begin, and then for its end.
Routine WaitWhileInTransition(Ref<Animator> animator, int layer = 0);
Routine WaitUntilAnimationPlaying(Ref<Animator> animator, std::string state);

/// Ends as soon as the state plays.
Routine PlayAnimation(Ref<Animator> animator, std::string state, float speed = 1, int layer = 0);
/// Ends when the state has been left, and sets the speed back to 1.
Routine PlayFullAnimation(Ref<Animator> animator, std::string state, bool abortOnStartTransition = false,
                          float speed = 1, int layer = 0);

// These hold the state for a while, then put layer 0 back where it was. The speed stays.

Routine PlayAnimationForTime(Ref<Animator> animator, std::string state, float seconds, float speed = 1, int layer = 0);
Routine PlayAnimationForTimeOrUntilCondition(Ref<Animator> animator, std::string state, float seconds,
                                             Condition condition, float speed = 1, int layer = 0);
Routine PlayAnimationWhile(Ref<Animator> animator, std::string state, Condition condition, float speed = 1,
                           int layer = 0);
Routine PlayAnimationUntil(Ref<Animator> animator, std::string state, Condition condition, float speed = 1,
                           int layer = 0);

}  // namespace AnimatorExtender
}  // namespace Torvane::Extenders
