#pragma once

#include "engine/audio/audio_source.h"
#include "engine/script.h"

/// One clip on a source of its own, outside the audio groups. It counts real time, multiplied by the pitch, and
/// removes itself when it is done.
class SoundTrack final : public Component {
public:
    using ProcessingSound = Event<SoundTrack&>;
    /// With the position in the clip.
    using CompleteSound = Event<SoundTrack&, float>;
    /// With whether the sound had reached its end, the position in the clip, and the clip.
    using DestroySound = Event<SoundTrack&, bool, float, Ref<AudioClip>>;

    /// `loop_time` is how long to play in all: 0 for once through, negative for ever.
    static Ref<SoundTrack> PlaySound(Ref<AudioClip> clip, float volume = 1, float pitch = 1, float loop_time = 0,
                                     float delay_time = 0);
    static Ref<SoundTrack> PlaySound(Ref<SceneObject> target, Ref<AudioClip> clip, float volume = 1, float pitch = 1,
                                     float loop_time = 0, float delay_time = 0);

    template <class... Args>
    static bool IsHandlerAttached(const Event<Args...>& event, const std::type_identity_t<Callback<Args...>>& handler) {
        return std::ranges::count(event.Listeners(), handler) != 0;
    }

    /// When a delayed track begins.
    ProcessingSound start_action;
    /// Every frame.
    ProcessingSound processing;
    /// Whenever the clip wraps round.
    CompleteSound complete_action;
    DestroySound destroy_action;

    Ref<AudioSource> AudioSrc() const { return audioSrc; }
    float time_position() const { return _time_position; }
    float playing_time() const { return _playing_time; }
    float life_time() const { return _life_time; }
    float loop_time() const { return _loop_time; }
    float delay_time() const { return _delay_time; }
    double created_time() const { return startTime - _delay_time; }
    bool was_started() const { return _was_started; }
    float length() const { return _length; }
    float volume() const { return audioSrc->volume; }
    float pitch() const { return audioSrc->pitch; }
    void SetVolume(float value) { audioSrc->volume = value; }
    void SetPitch(float value) { audioSrc->pitch = value; }

    void setTimePosition(float time);
    void DestroyTrack() { End(false); }

private:
    void Update() override;
    void OnDestroy() override { End(false); }
    void Begin();
    void Advance(float seconds);
    void End(bool atEndOfSound);

    bool ownSceneObject = false;
    Ref<AudioSource> audioSrc;
    double startTime = 0;
    bool destroyed = false;
    double _last_time_position = 0;
    float _time_position = 0;
    float _playing_time = 0;
    float _life_time = 0;
    float _loop_time = 0;
    float _delay_time = 0;
    float _length = 0;
    bool _was_started = false;
};
