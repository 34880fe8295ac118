/*
 * Holds the audio groups and the master volume, and turns names or clips into requests to play.
 * One Controller, reached through RunState, applies the stored volumes when it is built and then
 * listens to scene changes. Play looks names up in LocalizationManager and returns an
 * AudioHandler, which plays nothing until Start, where it asks IsValidPlay and takes its group
 * from here. The PlaySound overloads of AudioController fill in such a request and start it in the
 * same call.
 */
#include "services/audio/audio_controller.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/strings.h"
#include "services/localization/localization_manager.h"
#include "services/platform/ads_interop.h"
#include "services/platform/settings.h"
#include "services/scenes/scene_loader_base.h"

namespace KUZ::Audio {
namespace {

constexpr std::string_view MainVolumeKey = "KUZMainVolume";
constexpr std::string_view PauseMark = "||";
constexpr float InaudibleVolume = 0.01f;

struct Controller final : Object {
    Controller() {
        const float volume = StoredVolume(Prefs().GetFloat(MainVolumeKey, 1));
        AudioListener::SetVolume(volume);
        AudioListener::SetPaused(false);
        AdsInterop::SetMuteSounds(volume < InaudibleVolume);
        for (const AudioGroupSettings& settings : KUZSettings::settings().audio_groups) {
            // The size before each insertion is the index of the new group, so a fourth group, if
            // the settings have one, is named "Id 3".
            groups.emplace_back(AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())), settings);
        }
        SceneLoaderBase::OnScreenObscured += {this, &Controller::OnSceneTransitionStart};
        SceneLoaderBase::OnLoadProgressChange += {this, &Controller::OnSceneLoadProgressChange};
    }

    void ReleaseLeaveMusic() {
        for (auto& group : groups) {
            if (!group.IsMusicLike()) group.StopSounds();
        }
    }

    void OnSceneTransitionStart() {
        ReleaseLeaveMusic();
        validPlay = false;
    }
    // Exactly half is not enough: 0.5 keeps sounds off, 0.51 lets them start.
    void OnSceneLoadProgressChange(float percent) { validPlay = percent > 0.5f; }

    // GetGroups hands out references into this; a deque keeps references to its elements valid
    // when it grows at its end.
    std::deque<AudioStreamContainer> groups;
    bool validPlay = true;
};

RunState<Controller> controller;

void SetGroupVolumes(bool musicLike, float volume, bool save_prefs) {
    for (auto& group : controller->groups) {
        if (group.IsMusicLike() == musicLike) group.SetVolume(volume, save_prefs);
    }
}

}  // namespace

void AudioControllerBase::EnsureStarted() {
    *controller;
}

// An empty list is logged, yet still gives a request: its Start plays nothing and hands the
// completion callbacks to NextFrameCall.
AudioHandler AudioControllerBase::Play(Clips clip) {
    if (clip.empty()) LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    return AudioHandler(std::move(clip));
}

AudioHandler AudioControllerBase::Play(const std::string& sound) {
    const Ref<AudioClip> clip = LocalizationManager::GetSound(sound);
    return clip ? Play(clip) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const Names& sound) {
    if (sound.empty()) {
        LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
        return AudioHandler();
    }
    // A lone entry is taken as a name even if it begins with the pause mark, and its request has
    // no intervals.
    if (sound.size() == 1) return Play(sound.front());

    Clips clips;
    std::vector<float> pauses;
    float pause = 0;
    // Pauses add up until a clip is found, so both lists grow in step. For "zq-7", "||0.5", "zq-8"
    // the pauses become 0 and 0.5. A name without a clip leaves the pause before it to the next
    // clip, and a number that can't be parsed counts as 0.
    for (const std::string_view entry : sound) {
        if (entry.starts_with(PauseMark)) {
            pause += ParseFloat(entry.substr(PauseMark.size())).value_or(0);
        } else if (const Ref<AudioClip> clip = LocalizationManager::GetSound(entry)) {
            pauses.push_back(std::exchange(pause, 0));
            clips.push_back(clip);
        }
    }
    if (clips.empty()) {
        LogMessage(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(sound, ", ")), true);
        return AudioHandler();
    }
    // A pause left over follows the last clip, which makes the list one longer than the clips.
    if (pause > 0) pauses.push_back(pause);
    return AudioHandler(std::move(clips)).Intervals(std::move(pauses));
}

// AllowDuplicate(false) keeps a running track from starting over: Start then looks in the music
// group for a sound of that name and changes it instead.
PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return Play(name).Group(StreamGroup::MUSIC).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int count = 0;
    for (auto& group : GetGroups()) count += group.StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    if (leave_music) return controller->ReleaseLeaveMusic();
    for (auto& group : GetGroups()) group.StopSounds();
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        GetGroups(), [&](const auto& group) { return group.IsSoundPlaying(snd_name, searchInWholeSequence); });
}

// Also resets the flag: once no level is loading, a scene change that reported no progress above
// half no longer holds sounds back.
bool AudioControllerBase::IsValidPlay() {
    if (!controller->validPlay && !SceneLoaderBase::IsLoadingLevel()) controller->validPlay = true;
    return controller->validPlay;
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // The controller comes first, or its constructor would later put the stored volume over this
    // one.
    EnsureStarted();
    AudioListener::SetVolume(volume);
    // A volume that is not saved leaves the muting of ads as it was.
    if (!save_prefs) return;
    Prefs().SetFloat(MainVolumeKey, volume);
    AdsInterop::SetMuteSounds(volume < InaudibleVolume);
}

bool AudioControllerBase::IsMuted() {
    EnsureStarted();
    return AudioListener::Volume() == 0;
}

void AudioControllerBase::Pause(bool param) {
    // The controller must exist before the pause is set, since its constructor lifts any pause.
    EnsureStarted();
    AudioListener::SetPaused(param);
}

// One unmuted group is enough. With no groups at all, all_of holds and the answer is false.
bool AudioControllerBase::IsEnabledSounds() {
    return !IsMuted() && !std::ranges::all_of(GetGroups(), &AudioStreamContainer::IsMuted);
}

// Covers the groups that are not music-like, so voice as well unless the settings mark it so.
void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    SetGroupVolumes(false, volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    SetGroupVolumes(true, volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (auto& group : GetGroups()) group.Mute(mute, save_prefs);
}

std::deque<AudioStreamContainer>& AudioControllerBase::GetGroups() {
    return controller->groups;
}

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
    if (error) {
        Log::Error("{}{}", logTag, msg);
    } else if (KUZSettings::settings().audio_controller_debug) {
        Log::Info("{}{}", logTag, msg);
    }
}

}  // namespace KUZ::Audio

namespace {

AudioHandler Spaced(const AudioController::Names& names, float interval) {
    AudioHandler request = AudioController::Play(names);
    // The number of names includes pause entries, so this list can be longer than the clips;
    // AddIntervals drops the surplus. With 0.2, "zq-7", "||0.5", "zq-8" gets pauses of 0.2 and
    // 0.7.
    if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
    return request;
}

AudioHandler With(AudioHandler request, StreamGroup group, float volume, bool loop) {
    request.Group(group).Volume(volume).Loop(loop);
    return request;
}

float StartOn(Ref<AudioSource> source, AudioHandler request, float pitch, Callback<> on_complete) {
    return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return With(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Ref<AudioClip> clip, StreamGroup group, float volume_override, bool loop) {
    return With(Play(clip), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
    return With(Play(std::move(clips)), group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval, float volume_override,
                                        bool loop) {
    return With(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

float AudioController::PlaySound(const std::string& snd_name, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
    return StartOn(custom_src, With(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(Ref<AudioClip> clip, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
    return StartOn(custom_src, With(Play(clip), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(Clips clips, Ref<AudioSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Callback<> on_complete) {
    // Intervals gives a reference to the temporary made by Play, so the request is copied into a
    // value here; a reference would dangle.
    const AudioHandler request = Play(std::move(clips)).Intervals(std::move(intervals));
    return StartOn(custom_src, With(request, group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Names& snd_name, Ref<AudioSource> custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
    return StartOn(custom_src, With(Spaced(snd_name, interval), group, volume_override, loop), pitch,
                   std::move(on_complete));
}

// Nothing is saved, as both setters are left with save_prefs at false.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) {
        SetMusicVolume(volume);
    } else {
        SetSoundsVolume(volume);
    }
}
