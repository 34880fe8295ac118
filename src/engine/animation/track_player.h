// Plays a puppet's named clips on numbered tracks, as a script sets and queues them. See docs/animation.md.
#pragma once

#include <map>

#include "engine/animation/player.h"
#include "engine/core/color.h"

namespace engine {

/// One clip that was set or queued on a track.
struct TrackEntry : Playback {
    /// Empty and 0 for a fade to nothing.
    std::string Name() const { return clip ? clip->name : ""; }
    float Duration() const { return clip ? clip->length : 0; }

    int track = 0;
    /// For a queued clip, the time of the one before it at which it starts; 0 means when that one completes.
    float delay = 0;
};

/// Higher tracks override lower ones. A clip that has ended holds its last pose. An unknown clip is logged as an error.
class TrackPlayer final : public ClipDriver {
public:
    static void Describe(Schema& schema);

    float timeScale = 1;
    /// Seconds over which one clip takes over from another.
    float mix = 0.1f;
    /// The clip that loops on track 0 from the start, if any.
    std::string play;

    /// At the end of a clip, and of every loop.
    Event<const TrackEntry&> Completed;
    /// For each of a clip's events; they call no methods here.
    Event<const TrackEntry&, const ClipEvent&> EventReached;

    /// Replaces what plays and is queued on the track. Set the entry's `time` to start part-way.
    /// Both give null for an unknown clip.
    std::shared_ptr<TrackEntry> Play(int track, std::string_view clip, bool loop);
    std::shared_ptr<TrackEntry> Queue(int track, std::string_view clip, bool loop, float delay = 0);
    /// Lets the track go back to the pose beneath it, gradually or at once.
    void FadeOut(int track, float seconds);
    void ClearTrack(int track) { _tracks.erase(track); }
    /// Null when the track is empty.
    std::shared_ptr<TrackEntry> Current(int track) const;

    /// Moves on by hand, whatever the time scale.
    void Advance(float seconds);

    /// Shows that child of the object named `slot` and hides the others; an empty name hides all.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// Tints every renderer of the puppet.
    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    struct Track {
        /// The one that plays, then those that wait.
        std::deque<std::shared_ptr<TrackEntry>> entries;
        Crossfade clips;
    };

    void OnCreate() override;
    void Animate(float seconds) override { Advance(seconds * timeScale); }
    std::shared_ptr<TrackEntry> Replace(int track, const AnimationClip* clip, bool loop, float fade);

    std::map<int, Track> _tracks;
    Color _color;
};

}  // namespace engine
