#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource;

/// Moves the playing sources on at the start of each frame, and makes the device follow them at its end.
/// Game code uses `AudioSource` and `AudioListener`.
class Mixer final : public Object {
public:
    static Mixer& Current();
    Mixer();

    float volume = 1;
    bool paused = false;

    AudioDevice& Output() const { return *_device; }
    void UseDevice(std::unique_ptr<AudioDevice> device);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

private:
    struct Channel {
        Ref<AudioSource> source;
        std::unique_ptr<Voice> voice;
        bool hasAskedForVoice = false;
        bool loops = false;
    };

    /// A voice that its source has let go of. The device lags the clock a little, so a finished sound gets time to
    /// ring out; a stopped one is turned down first, as cutting it off would click.
    struct Tail {
        std::unique_ptr<Voice> voice;
        VoiceControls controls;
        double endTime = 0;
    };

    void Advance();
    void UpdateVoices();
    void UpdateVoice(Channel& channel);
    VoiceControls ControlsOf(const AudioSource& source) const;
    void Release(Channel& channel, const VoiceControls& controls);

    // The voices must go before their device.
    std::unique_ptr<AudioDevice> _device = MakeSilentDevice();
    std::vector<Channel> _channels;
    std::vector<Tail> _tails;
};

}  // namespace engine
