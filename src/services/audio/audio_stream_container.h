// One audio group: its stored volume and mute, and its pool of sources.
#pragma once

#include "services/audio/audio_handler.h"
#include "services/core/safe_event.h"

namespace KUZ::Audio {

class AudioStreamContainer {
public:
    static constexpr std::string_view settings_volume_pref = "kuzgroupvolume";
    static constexpr std::string_view settings_muted_pref = "kuzgroupmuted";

    /// Gets a sound's name, empty for all sounds, and a count that it may change.
    using CounterCallback = Event<std::string_view, int&>;

    AudioStreamContainer(std::string name, AudioGroupSettings settings);
    ~AudioStreamContainer();

    const std::string& Name() const { return _name; }
    bool IsMusicLike() const { return _settings.isMusicLike; }
    bool Solo() const { return _settings.isSoloGroup; }

    /// Before the settings' multiplier.
    float Volume() const { return _volume; }
    float VolumeMultiplierForStreams() const { return _volume * _settings.volume_multiplier; }
    void SetVolume(float volume, bool save_prefs = false);
    bool IsMuted() const { return _mute; }
    void Mute(bool param, bool save_prefs = false);
    /// Whether the pitch of the group's sounds follows the time scale.
    bool HandleTimeScale() const { return _handleTimeScale; }
    void SetHandleTimeScale(bool handle);

    /// Gives the number of sounds stopped. Names ignore letter case.
    int StopSound(std::string_view snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
    PlayingSound GetPlaying(std::string_view snd_name) const;

    /// In a solo group, stops the sounds that nobody waits for.
    void OnPrepareNewSound();
    /// A free stream of the pool, which grows when it has none.
    AudioStream& GetEmpty();
    /// A new stream on `source`.
    AudioStream& BindStream(Ref<AudioSource> source);
    std::unique_ptr<AudioStream> UnbindStream(const AudioStream& stream);
    bool IsPooled(const AudioStream& stream) const;

    /// With the volume times the multiplier.
    Event<float> OnGroupVolumeChanged;
    SafeEvent<bool> groupMuted;
    /// For sounds played by other means: asked when a name is not found here, and told of every stop.
    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;

private:
    /// A copy, as stopping a stream may add or remove others.
    std::vector<Ref<AudioStream>> Streams() const;
    int Raise(const CounterCallback& hook, std::string_view snd_name, int count) const;
    void ReportCrowding() const;

    std::string _name;
    AudioGroupSettings _settings;
    Ref<SceneObject> _holder;
    std::vector<std::unique_ptr<AudioStream>> _streams;
    float _volume;
    bool _mute;
    bool _handleTimeScale = false;
};

}  // namespace KUZ::Audio

using KUZ::Audio::AudioStreamContainer;
