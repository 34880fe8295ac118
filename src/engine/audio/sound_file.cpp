#include "engine/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace engine {

struct SoundFile::Decoder {
    SndfileHandle file;
};

SoundFile::SoundFile(const std::filesystem::path& file)
    : _decoder(std::make_unique<Decoder>(SndfileHandle(file.c_str()))) {
    const SndfileHandle& handle = _decoder->file;
    if (handle.error() != SF_ERR_NO_ERROR) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), handle.strError()));
    }
    _format = {handle.channels(), handle.samplerate(), handle.frames()};
    // A file that was cut short has no known length.
    if (_format.channels > 2 || _format.frames <= 0 || _format.frames == SF_COUNT_MAX) {
        throw std::runtime_error(fmt::format("{}: not a whole mono or stereo sound", file.string()));
    }
}

SoundFile::~SoundFile() = default;

void SoundFile::Seek(std::int64_t frame) {
    _decoder->file.seek(frame, SEEK_SET);
}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames) {
    // Lossy files overshoot full scale, which the library's own conversion to 16 bits would wrap into a crack.
    std::vector<float> decoded(static_cast<std::size_t>(frames * _format.channels));
    decoded.resize(static_cast<std::size_t>(_decoder->file.readf(decoded.data(), frames) * _format.channels));
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
    });
    return samples;
}

}  // namespace engine
