/*
 * Holds the volume, mute and time scale setting of one audio group and passes changes on to the
 * sources of its streams. A sound gets its stream either from GetEmpty, which reuses or adds
 * sources on the group's holder object, or from BindStream, which wraps a source given by the
 * caller. Pooled streams stay for the next sound, while a bound one is taken out by its own Stop.
 * Loops that stop streams therefore walk a copy of the list and check each reference before use.
 */
#include "services/audio/audio_stream_container.h"

#include "engine/application.h"
#include "services/audio/audio_controller.h"
#include "services/audio/audio_stream.h"
#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ::Audio {
namespace {

constexpr std::size_t ReasonableStreamCount = 15;

}  // namespace

// Members are initialised in the order of their declaration, so `_name` has to stay ahead of the
// holder and the preference keys built from it.
AudioStreamContainer::AudioStreamContainer(std::string name, AudioGroupSettings settings)
    : _name(std::move(name)),
      _settings(settings),
      _holder(CreateObject("[" + _name + "] AudioSources")),
      _volume(StoredVolume(Prefs().GetFloat(std::string(settings_volume_pref) + _name, 1))),
      _mute(Prefs().GetInt(std::string(settings_muted_pref) + _name) == 1) {
    _holder->KeepAcrossScenes();
}

// Defined here because destroying the stream pointers needs the complete AudioStream type.
AudioStreamContainer::~AudioStreamContainer() = default;

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    if (save_prefs) {
        Prefs().SetFloat(std::string(settings_volume_pref) + _name, volume);
        NextFrameCall::SavePrefs();
    }
    const float gain = _settings.volume_multiplier * volume;
    for (const auto& stream : _streams) {
        // The test asks whether the stream still has a source. With multiplier 0.5, group volume
        // 0.8 and own volume 0.5, the source gets 0.2.
        if (*stream) stream->Source()->volume = gain * stream->OwnVolume();
    }
    Utils::Try("Audio group " + _name, [&] { OnGroupVolumeChanged(gain); });
    _volume = volume;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    // Play reads this flag for a new sound, so the loop below has to reach only the streams that
    // exist already.
    _mute = param;
    if (save_prefs) {
        Prefs().SetInt(std::string(settings_muted_pref) + _name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    for (const auto& stream : _streams) {
        if (*stream) stream->Source()->mute = param;
    }
    groupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    _handleTimeScale = handle;
    for (const auto& stream : _streams) {
        // Putting back the own pitch removes any scaling when handling is switched off. When it is
        // switched on, WaitForEndAudio applies the scale at its next check of a sound.
        if (*stream) stream->Source()->pitch = stream->OwnPitch();
    }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    // To the hooks an empty name means all sounds, so it must not get past this line.
    if (snd_name.empty()) return 0;
    AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int count = 0;
    for (const auto& stream : Streams()) {
        if (!stream || !stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        // A sound that has only begun to fade out already counts as stopped.
        ++count;
    }
    return Raise(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const auto streams = Streams();
    for (const auto& stream : streams) {
        if (stream) stream->Stop(fade_duration);
    }
    Raise(OnStopSound, {}, static_cast<int>(streams.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!Solo()) return;
    int count = static_cast<int>(_streams.size());
    for (const auto& stream : Streams()) {
        if (!stream) continue;
        // Stopping would drop the completion listeners without running them, so a sound that has
        // any is left to play on.
        if (stream->OnComplete) {
            --count;
            AudioControllerBase::LogMessage(
                fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            _name, stream->GetClipName()),
                true);
        } else {
            stream->Stop();
        }
    }
    Raise(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    const auto plays = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
    // The hook is asked only when no stream here matches, and answers yes by raising the count
    // above 0.
    return std::ranges::any_of(_streams, plays) || Raise(OnSoundPlayingRequest, snd_name, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    for (const auto& stream : _streams) {
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return PlayingSound::Empty;
}

AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : _streams) {
        // A bound stream is also idle until its first Play, hence the check for the pool. The
        // stream found is not reserved: until Play runs on it, another call can return the same
        // one.
        if (IsPooled(*stream) && !stream->IsPlaying()) return *stream;
    }
    AudioControllerBase::LogMessage("Creating new stream on group " + _name);
    // The size is read before the new stream is added, so the report first comes with 16 streams
    // present.
    if (Utils::isEditor && _streams.size() > ReasonableStreamCount) ReportCrowding();
    return BindStream(_holder->Add<AudioSource>());
}

AudioStream& AudioStreamContainer::BindStream(Ref<AudioSource> source) {
    // Each stream has its own allocation, so references to it stay valid when the vector grows or
    // loses other entries.
    return *_streams.emplace_back(std::make_unique<AudioStream>(source, *this));
}

std::unique_ptr<AudioStream> AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    const auto found = std::ranges::find(_streams, &stream, &std::unique_ptr<AudioStream>::get);
    if (found == _streams.end()) return nullptr;
    auto unbound = std::move(*found);
    _streams.erase(found);
    return unbound;
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
    // A stream whose source is gone does not count as pooled, so Stop removes it from the group.
    return stream.IsAttachedTo(_holder);
}

std::vector<Ref<AudioStream>> AudioStreamContainer::Streams() const {
    std::vector<Ref<AudioStream>> streams;
    streams.reserve(_streams.size());
    for (const auto& stream : _streams) streams.emplace_back(*stream);
    return streams;
}

int AudioStreamContainer::Raise(const CounterCallback& hook, std::string_view snd_name, int count) const {
    // The hook changes the local count by reference, and what it leaves is returned: 2 sounds
    // stopped here and 1 added by the hook give 3.
    Utils::Try("Audio group " + _name, [&] { hook(snd_name, count); });
    return count;
}

void AudioStreamContainer::ReportCrowding() const {
    std::string report = fmt::format(
        "Too many [{}] sound streams are created for {} group.\nIt is recommended to take measures to reduce their "
        "number.\nList active streams now:\n",
        _streams.size(), _name);
    for (std::size_t i = 0; i < _streams.size(); ++i) {
        if (_streams[i]->IsPlaying()) report += fmt::format("{}. {}\n", i, _streams[i]->GetClipName());
    }
    AudioControllerBase::LogMessage(report, true);
}

}  // namespace KUZ::Audio
