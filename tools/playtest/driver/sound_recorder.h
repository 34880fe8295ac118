// Writes what the speakers would play, frame by frame, so that the mix of a run can be measured afterwards.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/audio_device.h"

namespace playtest {

/// Puts the game's sound on a loopback device and appends its mix to a WAV file of 32-bit float stereo, where a
/// sample at or past 1 is one that a speaker would clip.
class SoundRecorder {
public:
    /// The device stays the mixer's; the recorder must be closed before the engine goes.
    explicit SoundRecorder(const std::string& file);
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder();

    /// Appends the next `seconds` of the mix.
    void Record(double seconds);

private:
    void WriteHeader();

    std::string _fileName;
    std::ofstream _file;
    engine::LoopbackDevice* _device;
    std::uint32_t _frames = 0;
    double _owedFrames = 0;
};

}  // namespace playtest
