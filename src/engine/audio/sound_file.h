#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

struct SoundFormat {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;  ///< A frame is one sample of each channel.

    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
};

/// An open Ogg, WAV or FLAC file, mono or stereo, decoded piece by piece.
class SoundFile {
public:
    /// Throws std::runtime_error when the file is missing or not such a sound.
    explicit SoundFile(const std::filesystem::path& file);
    ~SoundFile();

    const SoundFormat& Format() const { return _format; }
    void Seek(std::int64_t frame);

    /// The next frames, with their channels interleaved; fewer than asked for at the end of the file.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
    SoundFormat _format;
};

}  // namespace engine
