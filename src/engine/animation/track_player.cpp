/*
 * Plays clips on numbered tracks, each with a queue whose front entry is the one playing and a
 * crossfade that blends it with what it replaced. Play and FadeOut replace the whole queue, while
 * Queue adds to its end. Advance moves the front entries, mixes the tracks into one pose, starts
 * waiting entries and only then calls listeners. A track in the map has at least one entry, and
 * the code relies on this when it takes the front.
 */
#include "engine/animation/track_player.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view ClipsKey = "clips";

std::shared_ptr<TrackEntry> MakeEntry(int track, const AnimationClip* clip, bool loop, float delay) {
    return std::make_shared<TrackEntry>(Playback{clip, loop}, track, delay);
}

// A clip 2 seconds long at time 5 has completed 2 times if it loops, else once. With no clip the
// count stays 0, so a fade to nothing is never reported.
double Completions(const TrackEntry& entry) {
    if (!entry.clip) return 0;
    const double laps = std::floor(entry.time / entry.clip->length);
    return entry.loop ? laps : std::min(laps, 1.0);
}

}  // namespace

void TrackPlayer::Describe(Schema& schema) {
    ClipDriver::Describe(schema);
    DescribePart<ClipsKey>(schema);
    schema.Field("timeScale", &TrackPlayer::timeScale);
    schema.Field("mix", &TrackPlayer::mix);
    schema.Field("play", &TrackPlayer::play);
}

void TrackPlayer::OnCreate() {
    ClipDriver::OnCreate();
    if (play.empty() || Current(0)) return;
    const auto entry = Play(0, play, true);
    // The track shares this entry, and Advance reads its time from there.
    if (entry && randomStart) entry->time = RandomPhase() * entry->Duration();
}

std::shared_ptr<TrackEntry> TrackPlayer::Play(int track, std::string_view clip, bool loop) {
    const AnimationClip* found = RequireClip(clip);
    if (!found) return nullptr;
    const auto before = Current(track);
    return Replace(track, found, loop, before && before->started ? mix : 0);
}

std::shared_ptr<TrackEntry> TrackPlayer::Queue(int track, std::string_view clip, bool loop, float delay) {
    // On an empty track there is nothing to wait for, so the delay is dropped.
    if (!Current(track)) return Play(track, clip, loop);
    const AnimationClip* found = RequireClip(clip);
    return found ? _tracks[track].entries.emplace_back(MakeEntry(track, found, loop, delay)) : nullptr;
}

void TrackPlayer::FadeOut(int track, float seconds) {
    Replace(track, nullptr, false, seconds);
}

std::shared_ptr<TrackEntry> TrackPlayer::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.entries.front();
}

std::shared_ptr<TrackEntry> TrackPlayer::Replace(int track, const AnimationClip* clip, bool loop, float fade) {
    const auto entry = MakeEntry(track, clip, loop, 0);
    _tracks[track].entries = {entry};
    _tracks[track].clips.Start(*entry, fade);
    return entry;
}

void TrackPlayer::Advance(float seconds) {
    if (!IsBound()) return;
    // Listeners hear once all is posed, as they may change the tracks. No event stands for a completion.
    std::vector<std::pair<std::shared_ptr<TrackEntry>, const ClipEvent*>> news;
    Pose& pose = BeginPose();
    // The map runs from the lowest track up, so higher ones are mixed in last.
    for (auto& [index, track] : _tracks) {
        const auto entry = track.entries.front();
        const double completedBefore = Completions(*entry);
        std::vector<const ClipEvent*> events;
        entry->Advance(seconds, &events);
        for (const ClipEvent* event : events) news.emplace_back(entry, event);
        const bool completed = Completions(*entry) > completedBefore;
        if (completed) news.emplace_back(entry, nullptr);

        // Scripts may have changed the entry, so the crossfade gets a fresh copy before it mixes.
        track.clips.Newest() = static_cast<const Playback&>(*entry);
        track.clips.AdvanceFades(seconds);
        track.clips.Mix(Clips(), pose);

        if (track.entries.size() < 2) continue;
        const TrackEntry& next = *track.entries[1];
        // The second test catches a clip that completed in an earlier call, before anything was
        // queued behind it.
        const bool ended = completed || (!entry->loop && entry->time >= entry->Duration());
        if (next.delay > 0 ? entry->time >= next.delay : ended) {
            track.clips.Start(next, mix);
            track.entries.pop_front();
        }
    }
    ShowPose();
    // A listener may destroy the player, so this is checked before each call.
    const Ref<TrackPlayer> self(this);
    for (const auto& [entry, event] : news) {
        if (!self) return;
        event ? EventReached(*entry, *event) : Completed(*entry);
    }
}

void TrackPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto holder = Owner().FindInSubtree(slot);
    if (!holder) return ReportUnknown("slot", slot);
    // An unknown name returns before any child changes, so the slot keeps what it shows.
    if (!attachment.empty() && !holder->ChildAt(attachment)) return ReportUnknown("attachment", attachment);
    for (const auto& child : holder->Children()) child->SetActive(child->name == attachment);
}

void TrackPlayer::SetColor(Color color) {
    _color = color;
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) renderer->materialColor = color;
}

}  // namespace engine
