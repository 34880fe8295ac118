/*
 * Plays a puppet's clips through its `TrackPlayer` and turns the player's signals into callbacks
 * found by name. `SkeletonHelpers` works on a player passed in, while `AnimationControllerBase`
 * keeps one map for completions and another for events. A call that plays or queues a clip stores
 * its callback under the clip's name, and `State_Complete` looks it up when the player reports
 * that name. The signals are connected in `OnStart`, so a clip that completes earlier calls
 * nothing back.
 */
#include "delivery/helpers/skeleton_helpers.h"

namespace GameHelpers {

std::shared_ptr<TrackEntry> SkeletonHelpers::SetAnimationWithDuration(TrackPlayer& state, int trackIndex,
                                                                      std::string_view animationName, bool loop,
                                                                      float duration) {
    auto entry = state.Play(trackIndex, animationName, loop);
    // `duration` is a share and not a time in seconds: 0.25 of a 2-second clip starts it at 0.5
    // seconds.
    if (entry) entry->time = entry->Duration() * duration;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonHelpers::SetAnimationAtRandomFrame(TrackPlayer& state, int trackIndex,
                                                                       std::string_view animationName, bool loop) {
    return SetAnimationWithDuration(state, trackIndex, animationName, loop, Random::Value());
}

float SkeletonHelpers::GetAnimationDuration(const TrackPlayer& skeleton, std::string_view animationName) {
    if (const AnimationClip* clip = skeleton.FindClip(animationName)) return clip->length;
    Log::Error("The skeleton {0} does not have the required animation: {1}", skeleton.Owner().name, animationName);
    return 0;
}

float SkeletonHelpers::GetAnimationEventTime(const TrackPlayer& skeleton, std::string_view eventName) {
    // Clips are searched in their stored order and the first match wins, so an event name used in
    // two clips gives the time from the earlier clip.
    for (const AnimationClip& clip : skeleton.Clips().clips) {
        for (const ClipEvent& event : clip.events) {
            if (event.name == eventName) return event.time;
        }
    }
    Log::Error("The skeleton {0} does not have the required event: {1}", skeleton.Owner().name, eventName);
    return 0;
}

void AnimationControllerBase::Describe(Schema& schema) {
    schema.Field("skeletonAnimation", &AnimationControllerBase::skeletonAnimation);
}

void AnimationControllerBase::Subscribe() {
    skeletonAnimation->EventReached += {this, &AnimationControllerBase::State_Event};
    skeletonAnimation->Completed += {this, &AnimationControllerBase::State_Complete};
}

void AnimationControllerBase::Unsubscribe() {
    // This runs from `OnDestroy`, when the player may already be gone and there is nothing left to
    // disconnect from.
    if (!skeletonAnimation) return;
    skeletonAnimation->EventReached -= {this, &AnimationControllerBase::State_Event};
    skeletonAnimation->Completed -= {this, &AnimationControllerBase::State_Complete};
}

void AnimationControllerBase::SetAnimation(const std::string& animation, bool loop, int trackIndex) {
    skeletonAnimation->Play(trackIndex, animation, loop);
}

void AnimationControllerBase::SetAnimation(const std::string& animation, bool loop, Callback<> callBack,
                                           int trackIndex) {
    SetAnimation(animation, loop, trackIndex);
    AddCallBack(animation, std::move(callBack));
}

void AnimationControllerBase::AddAnimation(const std::string& animation, bool loop, int trackIndex) {
    skeletonAnimation->Queue(trackIndex, animation, loop);
}

void AnimationControllerBase::AddAnimation(const std::string& animation, bool loop, Callback<> callBack,
                                           int trackIndex) {
    AddAnimation(animation, loop, trackIndex);
    AddCallBack(animation, std::move(callBack));
}

void AnimationControllerBase::SetAnimationWithDuration(const std::string& animation, bool loop, float duration,
                                                       Callback<> callBack) {
    // The track is fixed at 0 here, while `SetAnimation` lets the caller choose one.
    SkeletonHelpers::SetAnimationWithDuration(*skeletonAnimation, 0, animation, loop, duration);
    AddCallBack(animation, std::move(callBack));
}

float AnimationControllerBase::GetAnimationDuration(std::string_view animation) const {
    return SkeletonHelpers::GetAnimationDuration(*skeletonAnimation, animation);
}

void AnimationControllerBase::AddCallBack(const std::string& animation, Callback<> callBack) {
    // An empty callback is not stored, so playing an animation without one leaves an earlier
    // callback for that name waiting. The key is the name alone: the same animation on two tracks
    // shares one entry, and whichever completes first uses it up.
    if (callBack) callbacks[animation] = std::move(callBack);
}

void AnimationControllerBase::SetCallBackToEvent(const std::string& eventName, Callback<> callBack) {
    eventsCallBacks[eventName] = std::move(callBack);
}

// Taken out first, so that the callback may register another for the same animation.
void AnimationControllerBase::InvokeCurentCallBack(const std::string& animation) {
    // The extracted node owns the callback until the call returns, whatever happens to the map
    // meanwhile. A name without a callback gives an empty node, and nothing is called.
    if (const auto entry = callbacks.extract(animation)) entry.mapped()();
}

void AnimationControllerBase::InvokeEventCallBack(const std::string& eventName) {
    if (const auto found = eventsCallBacks.find(eventName); found != eventsCallBacks.end()) found->second();
}

void AnimationControllerBase::UpdateAnimation(float step) {
    skeletonAnimation->Advance(step);
    // Frozen after the step, the puppet stays in this pose until it is advanced again or
    // `UpdateState` lets time run.
    skeletonAnimation->timeScale = 0;
}

void AnimationControllerBase::SetAttachment(std::string_view slot, std::string_view attachment) {
    skeletonAnimation->SetAttachment(slot, attachment);
}

void AnimationControllerBase::SetNullAttachment(std::string_view slot) {
    skeletonAnimation->SetAttachment(slot, {});
}

Tween AnimationControllerBase::SetColor(Color newColor, float time, Ease ease, Callback<> callBack) {
    // The starting colour is read once, when the tween is made. The blend is unclamped so that an
    // ease that goes past 1 can overshoot: from 0.2 to 0.6, a share of 1.1 gives 0.64. The inner
    // call has one argument and so picks the overload that sets the colour at once.
    const auto blend = [this, from = GetColor(), newColor](float share) {
        SetColor(LerpUnclamped(from, newColor, share));
    };
    return Tween::Value(0, 1, time, {this, blend}).SetEase(ease).OnComplete(std::move(callBack));
}

}  // namespace GameHelpers
