/*
 * Plays clips and playlists on an audio source, as coroutines that last as long as the sound. Play
 * is the common path: it starts a clip, waits while the source still has that clip and plays it,
 * and then empties the source. The source itself is the shared state, so stopping it or giving it
 * another clip from elsewhere ends the wait. The playlist routines chain the routines for single
 * clips.
 */
#include "extenders/audio.h"

#include "extenders/collections.h"
#include "extenders/over_seconds.h"

namespace Torvane::Extenders {
namespace {

void Clear(AudioSource& source) {
    source.SetClip(nullptr);
    source.Stop();
}

void Begin(AudioSource& source, AudioClip& clip, float fromTime, bool loop) {
    // The old clip goes first, and the start position and looping are set on the new one before it
    // plays, so that it sounds from fromTime at once.
    Clear(source);
    source.SetClip(clip);
    source.SetPosition(fromTime);
    source.loop = loop;
    source.Play();
}

Routine Play(Ref<AudioSource> source, Ref<AudioClip> clip, float fromTime, bool loop) {
    Begin(*source, *clip, fromTime, loop);
    // A looping clip doesn't run out, so with loop set this lasts until something else stops the
    // source or changes its clip.
    co_await While([=] { return IsPlayingClip(source, clip); });
    Clear(*source);
}

/// Warns when it does not.
bool Reaches(const AudioClip& clip, float time) {
    if (time > clip.Length()) Log::Warning("Start time of playing clip is more than full clip time.");
    // A start exactly at the end is accepted: for a clip of 3 seconds, 3 passes and 3.1 does not.
    return time <= clip.Length();
}

}  // namespace

inline namespace AudioSourceExtender {

Routine VolumeOverSeconds(Ref<AudioSource> source, float volume, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {source.Id()}, {Towards(source, &AudioSource::volume, volume)});
}

bool IsPlayingClip(Ref<AudioSource> source, Ref<AudioClip> clip) {
    return source->Clip() == clip && source->IsPlaying();
}

Routine PlayClipFull(Ref<AudioSource> source, Ref<AudioClip> clip) {
    return Play(source, clip, 0, false);
}

Routine PlayClipSeveralTimes(Ref<AudioSource> source, Ref<AudioClip> clip, int repeatTimes, float delayBetweenRepeats) {
    // A count of 0 or less plays nothing.
    for (int i = 0; i < repeatTimes; ++i) co_await AppendDelay(PlayClipFull(source, clip), delayBetweenRepeats);
}

Routine PlayClipLoop(Ref<AudioSource> source, Ref<AudioClip> clip) {
    co_await Play(source, clip, 0, true);
    // Clear leaves the loop flag alone, so it is put back here.
    source->loop = false;
}

Routine PlayClipWhile(Ref<AudioSource> source, Ref<AudioClip> clip, Condition condition) {
    Begin(*source, *clip, 0, true);
    Log::Info("<color=blue>start sound</color>");
    // Only the condition is watched: if the source stops early, the routine still waits for it.
    co_await While(condition);
    // If the source has been stopped or given another clip in the meantime, it is left as it is.
    if (!IsPlayingClip(source, clip)) co_return;
    source->loop = false;
    Log::Info("<color=blue>stop sound</color>");
    Clear(*source);
}

Routine PlayClipLoopWithRandomDelay(Ref<AudioSource> source, Ref<AudioClip> clip, float from, float to) {
    while (true) co_await RunWithDelay(Random::Range(from, to), PlayClipFull(source, clip));
}

Routine PlayClipFromTimeTillEnd(Ref<AudioSource> source, Ref<AudioClip> clip, float fromTime) {
    // A start beyond the end is passed over without the warning that Reaches gives.
    if (fromTime <= clip->Length()) co_await Play(source, clip, fromTime, false);
}

Routine PlayClipFromTimeTillEndAndNextLoop(Ref<AudioSource> source, Ref<AudioClip> clip, float fromTime) {
    if (Reaches(*clip, fromTime)) co_await Play(source, clip, fromTime, true);
}

Routine PlayEmptyList() {
    co_await EndOfFrame();
}

Routine PlayListFull(Ref<AudioSource> source, Playlist list) {
    // Waiting for the end of the frame makes even an empty list take some time, so a caller that
    // repeats it can't spin within one frame.
    if (list.empty()) co_await PlayEmptyList();
    for (const auto& clip : list) co_await PlayClipFull(source, clip);
}

Routine PlayListLoop(Ref<AudioSource> source, Playlist list) {
    // An empty list goes through once and ends; any other repeats until the routine is stopped.
    do {
        co_await PlayListFull(source, list);
    } while (!list.empty());
}

Routine PlayListFromClipTimeTillEnd(Ref<AudioSource> source, Playlist list, Ref<AudioClip> clip, float fromTime) {
    const int index = IndexOf(list, clip);
    // Tested before the index, so that an empty list waits out the frame and gives no warning.
    if (list.empty()) {
        co_await PlayEmptyList();
    } else if (index < 0) {
        Log::Warning("This list doesn't contain such clip.");
    } else if (Reaches(*clip, fromTime)) {
        co_await PlayClipFromTimeTillEnd(source, clip, fromTime);
        // The rest of the list after the clip: in a list of four with the clip at index 1, those
        // at 2 and 3 follow.
        co_await PlayListFull(source, Playlist(list.begin() + index + 1, list.end()));
    }
}

Routine PlayListFromClipTimeTillEndAndNextLoop(Ref<AudioSource> source, Playlist list, Ref<AudioClip> clip,
                                               float fromTime) {
    co_await PlayListFromClipTimeTillEnd(source, list, clip, fromTime);
    // Starts again from the first clip, even when the part before ended with only a warning
    // because the clip or the start time didn't match.
    if (!list.empty()) co_await PlayListLoop(source, list);
}

}  // namespace AudioSourceExtender
}  // namespace Torvane::Extenders
