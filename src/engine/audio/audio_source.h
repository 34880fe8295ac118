#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A volume that several sources share.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;
};

/// Plays one clip at a time. Its position follows the engine's real-time clock and not the device, so a sound ends
/// in the same frame when muted, with no device and in a fast-forwarded test. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(Schema& schema);

    /// Changes to these are heard from the end of the frame.
    float volume = 1;
    float pitch = 1;  ///< Also the speed; 0 or less holds the sound.
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> mixerGroup;

    /// Plays whenever the source is enabled.
    bool playOnStart = false;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Stops the source if the clip is another one.
    void SetClip(Ref<AudioClip> clip);

    /// Starts from the current position, or again from the beginning if it is playing already.
    void Play();
    void Pause();
    void Stop();

    /// False once it has finished or been paused. The listener's pause holds it but leaves it playing.
    bool IsPlaying() const { return _state == State::Playing; }

    /// 0 after it has finished or been stopped.
    float Position() const { return static_cast<float>(_position); }
    void SetPosition(float seconds);
    int PositionInSamples() const;
    void SetPositionInSamples(int samples);

private:
    friend class Mixer;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    /// The folder of the clip's file, which the trace gives with it: a voice line's language.
    std::string Folder() const;

    Ref<AudioClip> _clip;
    State _state = State::Stopped;
    double _position = 0;
};

}  // namespace engine
