// Other spellings of what requests, groups and the sound store offer.
#pragma once

#include "services/audio/audio_controller.h"
#include "services/localization/localization_manager.h"

namespace AudioHandlerExtensions {

// Changes the handler it is given and returns that same one, so calls can be nested. It takes no
// temporary, and while the sound plays the group stays as it is and an error is logged.
inline AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
}
inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
}
inline AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) {
    return handler.Volume(volume);
}
// Called without a value, this turns looping off.
inline AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) {
    return handler.Loop(loop);
}
inline AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) {
    return handler.Pitch(pitch);
}
inline AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false) {
    return handler.IgnorePause(ignore_pause);
}
// Replaces the pauses set before, where AddIntervals would add to them.
inline AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals) {
    return handler.Intervals(std::move(intervals));
}
inline AudioHandler& SetMixerGroup(AudioHandler& handler, std::shared_ptr<AudioMixerGroup> mixer_group) {
    return handler.MixerGroup(std::move(mixer_group));
}
// Gives the live container, not a copy. A group beyond those in the settings makes at() throw
// std::out_of_range.
inline AudioStreamContainer& Container(StreamGroup type) {
    return AudioController::GetGroup(type);
}

}  // namespace AudioHandlerExtensions

namespace KUZ::Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) {
    return AudioController::GetGroup(group).IsMusicLike();
}
inline bool IsSoloGroup(StreamGroup group) {
    return AudioController::GetGroup(group).Solo();
}
inline float GetGroupVolume(StreamGroup group) {
    return AudioController::GetGroupVolume(group);
}
/// The mute of the music for a group like it, else that of the effects.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    // VOICE, when not music-like, thus reports the mute of FX and not its own.
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

}  // namespace KUZ::Audio::Common

namespace LanguageAudio {

// The second argument has no effect; the lookup is the one Play uses for names.
inline Ref<AudioClip> GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
    return LocalizationManager::GetSound(name);
}

}  // namespace LanguageAudio
