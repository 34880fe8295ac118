// Routines for scene code that owns an audio source. The game's own sounds go through the audio service instead.
#pragma once

#include "engine/audio/audio_source.h"
#include "extenders/routines.h"

namespace Torvane::Extenders {
inline namespace AudioSourceExtender {

using Playlist = std::vector<Ref<AudioClip>>;

Routine VolumeOverSeconds(Ref<AudioSource> source, float volume, float seconds);
bool IsPlayingClip(Ref<AudioSource> source, Ref<AudioClip> clip);

// Each lasts while the source plays its clip, and then leaves the source without one.

Routine PlayClipFull(Ref<AudioSource> source, Ref<AudioClip> clip);
/// The pause follows the last play too.
Routine PlayClipSeveralTimes(Ref<AudioSource> source, Ref<AudioClip> clip, int repeatTimes,
                             float delayBetweenRepeats = 0);
Routine PlayClipLoop(Ref<AudioSource> source, Ref<AudioClip> clip);
Routine PlayClipWhile(Ref<AudioSource> source, Ref<AudioClip> clip, Condition condition);
/// Pauses first.
Routine PlayClipLoopWithRandomDelay(Ref<AudioSource> source, Ref<AudioClip> clip, float from, float to);
Routine PlayClipFromTimeTillEnd(Ref<AudioSource> source, Ref<AudioClip> clip, float fromTime);
Routine PlayClipFromTimeTillEndAndNextLoop(Ref<AudioSource> source, Ref<AudioClip> clip, float fromTime);

Routine PlayEmptyList();
Routine PlayListFull(Ref<AudioSource> source, Playlist list);
Routine PlayListLoop(Ref<AudioSource> source, Playlist list);
Routine PlayListFromClipTimeTillEnd(Ref<AudioSource> source, Playlist list, Ref<AudioClip> clip, float fromTime);
Routine PlayListFromClipTimeTillEndAndNextLoop(Ref<AudioSource> source, Playlist list, Ref<AudioClip> clip,
                                               float fromTime);

}  // namespace AudioSourceExtender
}  // namespace Torvane::Extenders
