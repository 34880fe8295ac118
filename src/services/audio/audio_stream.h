// The inside of the audio service: one source at work for one group.
#pragma once

#include <optional>

#include "services/audio/audio_handler.h"
#include "services/core/safe_event.h"

namespace KUZ::Audio {

class AudioStreamContainer;

/// Lasts until the stream's current clip has ended, keeping its pitch in step with the time scale.
Wait WaitForEndAudio(Ref<AudioStream> stream);

/// Plays a request's clips one after another, with its pauses, from the moment it is made until it is destroyed.
class AudioSequenceStream final : public Object {
public:
    AudioSequenceStream(AudioStream& stream, const AudioHandler& handler);
    ~AudioSequenceStream() override { _routine.Stop(); }

    /// Goes back to the pause before the first clip.
    void Reset();

    const std::vector<Ref<AudioClip>> clips;
    const std::vector<float> intervals;
    const float length;
    /// The passes left, this one included; negative for no end.
    int repeats;

private:
    Routine Run();

    AudioStream& _stream;
    RoutineHandle _routine;
};

/// Its group makes and owns it.
class AudioStream final : public Object {
public:
    static constexpr std::string_view wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
        "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

    AudioStream(Ref<AudioSource> source, AudioStreamContainer& container);

    /// `firstOnly` plays just the first clip, with no pauses.
    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Stop();
    void Stop(float fade_duration);
    /// The natural end: stops, then runs `OnComplete`.
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Callback<> callback = {});
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { _stopMonitor.Stop(); }

    Ref<AudioSource> Source() const { return _source; }
    explicit operator bool() const { return bool(_source); }
    bool IsAttachedTo(Ref<SceneObject> object) const { return _source && &_source->Owner() == object.Get(); }
    bool IsPlaying() const { return _playing; }
    std::uint64_t SoundsStarted() const { return _soundsStarted; }
    bool IsSequence() const { return _sequence.has_value(); }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    float OwnVolume() const { return _volume; }
    float OwnPitch() const { return _pitch; }
    int Loops() const;
    float GetLength() const;
    float GetTimeLeft() const;

    void LogClip(std::string_view msg, bool error = false) const;

    Event<> OnComplete;
    SafeEvent<> OnStop;

private:
    friend Wait WaitForEndAudio(Ref<AudioStream> stream);

    Ref<AudioClip> Clip() const { return _source ? _source->Clip() : nullptr; }
    bool IgnoresPause() const { return _source && _source->ignoreListenerPause; }
    bool FollowsTimeScale() const;
    Routine CompleteAtEndOfClip();
    Routine SmoothChangeVolume(float duration, float target, Callback<> callback);

    Ref<AudioSource> _source;
    AudioStreamContainer& _container;
    bool _playing = false;
    std::uint64_t _soundsStarted = 0;
    float _volume = 1;
    float _pitch = 1;
    std::optional<AudioSequenceStream> _sequence;
    RoutineHandle _stopMonitor;
    RoutineHandle _fade;
};

}  // namespace KUZ::Audio
