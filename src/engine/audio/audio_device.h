#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

struct VoiceControls {
    float gain = 1;
    float pitch = 1;
    bool paused = false;
};

/// One clip sounding on a device. Destroying it ends the sound; it must not outlive its device.
class Voice {
public:
    virtual ~Voice() = default;

    /// The first call starts the sound. Calling it every frame also keeps a streamed clip fed.
    virtual void Update(const VoiceControls& controls) = 0;
    virtual bool HasEnded() const = 0;
};

/// Makes sound and nothing else. Play positions are kept by `AudioSource`, so the game runs alike on every device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the device has no voice to give.
    virtual std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, std::int64_t startFrame, bool loop) = 0;

    /// Stops and restarts all output, for while the game sleeps.
    virtual void Suspend(bool suspended) = 0;
};

/// A device that mixes into memory on request, so that a test can listen.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int SampleRate = 48000;

    /// The next stretch of the mix, left and right interleaved.
    virtual std::vector<float> Mix(int frames) = 0;
};

std::unique_ptr<AudioDevice> MakeSilentDevice();

/// The system's default output, or null when there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice();

}  // namespace engine
