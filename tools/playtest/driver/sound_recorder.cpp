/*
 * Streams the engine's mix into a WAV file. The constructor hands a loopback device to
 * AudioListener, keeps a plain pointer to it and writes a header for zero frames. Record pulls
 * samples from that device and appends them, and the destructor rewrites the header in place with
 * the final count.
 */
#include "playtest/driver/sound_recorder.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/audio_listener.h"

namespace playtest {
namespace {

constexpr std::uint32_t Channels = 2;
constexpr std::uint32_t BytesPerFrame = Channels * sizeof(float);
constexpr std::uint16_t IeeeFloat = 3;
// What WriteHeader writes: 12 bytes of RIFF and WAVE, 26 of format, 12 of fact and 8 to open the
// data. Both must change together.
constexpr std::uint32_t HeaderBytes = 58;

template <typename Number>
void Put(std::ostream& out, Number value) {
    static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SoundRecorder::SoundRecorder(const std::string& file) : _fileName(file), _file(file, std::ios::binary) {
    if (!_file) throw std::runtime_error("cannot write " + file);
    auto device = engine::OpenLoopbackDevice();
    // Taken before the move below, which leaves `device` empty.
    _device = device.get();
    engine::AudioListener::UseDevice(std::move(device));
    WriteHeader();
}

SoundRecorder::~SoundRecorder() {
    _file.seekp(0);
    WriteHeader();
}

void SoundRecorder::Record(double seconds) {
    // Frames of the device and of the game need not divide evenly; the remainder is carried to the next call.
    _owedFrames += seconds * engine::LoopbackDevice::SampleRate;
    // With 735.5 frames owed, 735 are mixed now and 0.5 stays owed.
    const int frames = static_cast<int>(std::floor(_owedFrames));
    _owedFrames -= frames;
    // Keeps the sizes in the header within 32 bits. The sum below is made in 64 bits, so it cannot
    // wrap before it is compared.
    constexpr std::uint64_t MostFrames = (std::numeric_limits<std::uint32_t>::max() - HeaderBytes) / BytesPerFrame;
    if (_frames + static_cast<std::uint64_t>(frames) > MostFrames) {
        throw std::runtime_error(_fileName + " would pass the 4 GiB that a WAV file can hold");
    }
    const auto mix = _device->Mix(frames);
    _file.write(reinterpret_cast<const char*>(mix.data()), static_cast<std::streamsize>(mix.size() * sizeof(float)));
    if (!_file) throw std::runtime_error("cannot write " + _fileName);
    _frames += static_cast<std::uint32_t>(frames);
}

void SoundRecorder::WriteHeader() {
    const std::uint32_t dataBytes = _frames * BytesPerFrame;
    _file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, the tag and this number.
    Put<std::uint32_t>(_file, HeaderBytes - 8 + dataBytes);
    _file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(_file, 18);
    Put<std::uint16_t>(_file, IeeeFloat);
    Put<std::uint16_t>(_file, Channels);
    Put<std::uint32_t>(_file, engine::LoopbackDevice::SampleRate);
    Put<std::uint32_t>(_file, engine::LoopbackDevice::SampleRate * BytesPerFrame);
    Put<std::uint16_t>(_file, BytesPerFrame);
    Put<std::uint16_t>(_file, 8 * sizeof(float));
    Put<std::uint16_t>(_file, 0);  // no extension
    _file.write("fact", 4);        // which a format other than integers must have
    Put<std::uint32_t>(_file, 4);
    Put<std::uint32_t>(_file, _frames);
    _file.write("data", 4);
    Put<std::uint32_t>(_file, dataBytes);
}

}  // namespace playtest
