#pragma once

#include <memory>

namespace engine {

class AudioDevice;

/// What applies to all sound at once.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);

    /// Holds every source that does not ignore it, including those started meanwhile.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// A run is silent until it is given a device. With no speakers, this leaves it so.
    static void UseSpeakers();
    static void UseDevice(std::unique_ptr<AudioDevice> device);

    /// Silences the device while the game sleeps and no frames run.
    static void Suspend(bool suspended);
};

}  // namespace engine
