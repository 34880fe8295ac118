// How the game plays sounds, voice lines and music.
//
//     AudioController::PlayMusic("gorod", 0.5f);
//     co_await AudioController::PlaySound("po-1", StreamGroup::VOICE);
//     AudioController::Play({"zq-7", "||0.5", "zq-8"}).LikeVoice().OnComplete({this, &Shelf::Unlock}).Start();
#pragma once

#include <deque>

#include "services/audio/audio_stream_container.h"

namespace KUZ::Audio {

/// The groups and the master volume. Effects and voice stop when a scene change darkens the screen, and no sound
/// starts again until the next scene is half loaded; music plays on.
class AudioControllerBase {
public:
    /// Names of sounds. Unlike a vector of strings, it does not take two literals in braces for a range of letters.
    struct Names : std::vector<std::string> {
        Names(std::initializer_list<std::string> names) : vector(names) {}
        Names(std::vector<std::string> names) : vector(std::move(names)) {}
    };
    using Clips = std::vector<Ref<AudioClip>>;

    static constexpr std::string_view logTag = "Audio ► ";

    /// Applies the stored volumes, which also hold for the sources that scenes play by themselves.
    static void EnsureStarted();

    /// Requests, which have yet to be started. Among several names, "||" and a number is a pause in seconds.
    static AudioHandler Play(const std::string& sound);
    static AudioHandler Play(const Names& sound);
    static AudioHandler Play(std::initializer_list<std::string> sound) { return Play(Names(sound)); }
    static AudioHandler Play(Ref<AudioClip> clip) { return Play(clip ? Clips{clip} : Clips{}); }
    static AudioHandler Play(Clips clip);
    /// A track that plays already goes on, with the new volume and looping.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);

    /// Gives the number of sounds stopped.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static void Release(bool leave_music = false);
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
    static bool IsValidPlay();

    /// The master volume, on top of the groups' own.
    static void SetVolume(float volume, bool save_prefs = false);
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted();
    static void Pause(bool param);
    static bool IsEnabledSounds();

    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static AudioStreamContainer& GetGroup(int index) { return GetGroups().at(index); }
    static std::deque<AudioStreamContainer>& GetGroups();

    /// What is no error is logged only when the settings ask for it.
    static void LogMessage(std::string_view msg, bool error = false);
};

}  // namespace KUZ::Audio

using KUZ::Audio::AudioControllerBase;

/// The usual requests in one call.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(Ref<AudioClip> clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                  bool loop = false);
    static PlayingSound PlaySound(Clips clips, StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                                  float volume_override = 1, bool loop = false);
    /// `interval` comes before every clip, the first included.
    static PlayingSound PlaySound(const Names& snd_name, StreamGroup group = StreamGroup::FX, float interval = 0,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(std::initializer_list<std::string> snd_name, StreamGroup group = StreamGroup::FX,
                                  float interval = 0, float volume_override = 1, bool loop = false) {
        return PlaySound(Names(snd_name), group, interval, volume_override, loop);
    }

    /// The same on the caller's own source. These give the seconds that the sound will take.
    static float PlaySound(const std::string& snd_name, Ref<AudioSource> custom_src,
                           StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                           float pitch = 1, Callback<> on_complete = {});
    static float PlaySound(Ref<AudioClip> clip, Ref<AudioSource> custom_src, StreamGroup group,
                           float volume_override = 1, bool loop = false, float pitch = 1, Callback<> on_complete = {});
    static float PlaySound(Clips clips, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                           std::vector<float> intervals = {}, float volume_override = 1, bool loop = false,
                           float pitch = 1, Callback<> on_complete = {});
    static float PlaySound(const Names& snd_name, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                           float interval = 0, float volume_override = 1, bool loop = false, float pitch = 1,
                           Callback<> on_complete = {});

    static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
    static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
    static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name);
    }

    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    static void SetStreamsVolume(float volume, bool is_music);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
        GetGroup(group).Mute(param, save_settings);
    }
    static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
};
