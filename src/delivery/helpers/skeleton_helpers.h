// Conveniences for scripts that drive a puppet through a `TrackPlayer`.
#pragma once

#include <map>

#include "engine/animation/track_player.h"
#include "engine/animation/tween.h"
#include "engine/script.h"

namespace GameHelpers {

class SkeletonHelpers {
public:
    /// `duration` is the starting point, as a share of the animation. Both give null for an unknown animation.
    static std::shared_ptr<TrackEntry> SetAnimationWithDuration(TrackPlayer& state, int trackIndex,
                                                                std::string_view animationName, bool loop,
                                                                float duration);
    static std::shared_ptr<TrackEntry> SetAnimationAtRandomFrame(TrackPlayer& state, int trackIndex,
                                                                 std::string_view animationName, bool loop);

    /// Both give seconds; for an unknown name they log an error and give 0.
    static float GetAnimationDuration(const TrackPlayer& skeleton, std::string_view animationName);
    static float GetAnimationEventTime(const TrackPlayer& skeleton, std::string_view eventName);
};

/// Plays a puppet's animations and calls back by name: once for a completion, every time for an event.
/// A later callback for the same name replaces the earlier one.
class AnimationControllerBase : public Component {
public:
    static void Describe(Schema& schema);

    Ref<TrackPlayer> skeletonAnimation;

    void SetAnimation(const std::string& animation, bool loop, int trackIndex = 0);
    void SetAnimation(const std::string& animation, bool loop, Callback<> callBack, int trackIndex = 0);
    void AddAnimation(const std::string& animation, bool loop, int trackIndex = 0);
    void AddAnimation(const std::string& animation, bool loop, Callback<> callBack, int trackIndex = 0);
    void SetAnimationWithDuration(const std::string& animation, bool loop, float duration, Callback<> callBack = {});
    void SetEmptyAnimation(float mixDuration, int trackIndex = 0) {
        skeletonAnimation->FadeOut(trackIndex, mixDuration);
    }
    void ClearTrackIndex(int trackIndex) { skeletonAnimation->ClearTrack(trackIndex); }
    float GetAnimationDuration(std::string_view animation) const;

    void AddCallBack(const std::string& animation, Callback<> callBack);
    void SetCallBackToEvent(const std::string& eventName, Callback<> callBack);

    /// Freezes the puppet, and lets it run again.
    virtual void NoUpdateState() { skeletonAnimation->timeScale = 0; }
    virtual void UpdateState() { skeletonAnimation->timeScale = 1; }
    /// Moves on by `step` seconds and freezes there.
    virtual void UpdateAnimation(float step);

    virtual void SetAttachment(std::string_view slot, std::string_view attachment);
    virtual void SetNullAttachment(std::string_view slot);

    Color GetColor() const { return skeletonAnimation->GetColor(); }
    void SetColor(Color newColor) { skeletonAnimation->SetColor(newColor); }
    Tween SetColor(Color newColor, float time, Ease ease, Callback<> callBack = {});

protected:
    void OnStart() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    virtual void State_Complete(const TrackEntry& trackEntry) { InvokeCurentCallBack(trackEntry.Name()); }

private:
    void Subscribe();
    void Unsubscribe();
    void State_Event(const TrackEntry& /*trackEntry*/, const ClipEvent& e) { InvokeEventCallBack(e.name); }
    void InvokeCurentCallBack(const std::string& animation);
    void InvokeEventCallBack(const std::string& eventName);

    std::map<std::string, Callback<>> callbacks;
    std::map<std::string, Callback<>> eventsCallBacks;
};

}  // namespace GameHelpers
