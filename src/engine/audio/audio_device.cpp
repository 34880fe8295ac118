/*
 * Plays clips through OpenAL. An output decodes short clips whole and shares their samples between
 * voices, while a long clip gets a voice that reads its file piece by piece. A voice is silent
 * until its first Update, which applies gain, pitch and pause and starts the source; a streamed
 * voice also refills its queue there, so it needs regular updates. The same output serves the
 * speakers and a loopback device that mixes into memory, and a silent device stands in without
 * voices.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Longer clips are streamed.
constexpr double LongestDecodedSeconds = 12;
// Twelve seconds of 16-bit stereo at 44100 Hz take about 2.1 MB, so seven such clips fit.
constexpr std::size_t DecodedBytesKept = std::size_t{16} << 20;

/// A stream runs two seconds ahead, which carries the music over the longest scene load.
constexpr int StreamPiecesPerSecond = 4;
constexpr std::size_t StreamPiecesAhead = 8;

/// A stream rises from silence over its first 1/200 s. A long clip is most often a loop, whose first frame carries on
/// from its last and would click out of silence.
constexpr int StreamRisesPerSecond = 200;

// Scales the samples in place, on a straight line from zero. At 44100 Hz that covers 220 frames:
// frame 0 is silenced and frame 110 halved. A shorter piece rises over its whole length.
void RiseIn(std::vector<std::int16_t>& samples, const SoundFormat& format) {
    const auto channels = static_cast<std::size_t>(format.channels);
    const std::size_t frames =
        std::min(samples.size() / channels, static_cast<std::size_t>(format.sampleRate / StreamRisesPerSecond));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // Channels are interleaved, and all samples of a frame get the same share.
            auto& sample = samples[frame * channels + channel];
            sample = static_cast<std::int16_t>(std::lround(sample * share));
        }
    }
}

// Owns one OpenAL buffer. OpenAL copies the samples, so the vector may go once the constructor
// returns.
class Buffer {
public:
    Buffer(const SoundFormat& format, const std::vector<std::int16_t>& samples)
        : _bytes(samples.size() * sizeof(std::int16_t)) {
        alGenBuffers(1, &_id);
        alBufferData(_id, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(_bytes), format.sampleRate);
    }
    // A copy would delete the same buffer a second time.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &_id); }

    ALuint Id() const { return _id; }
    std::size_t Bytes() const { return _bytes; }

private:
    ALuint _id = 0;
    std::size_t _bytes;
};

// Owns one OpenAL source. If none can be had the id stays 0, which HasStopped reports as stopped,
// so Apply does not try to play it.
class Source {
public:
    Source() {
        alGenSources(1, &_id);
        Set(AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Stereo goes to the speakers as it was mixed.
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { alDeleteSources(1, &_id); }

    void Set(ALenum property, ALint value) const { alSourcei(_id, property, value); }
    ALint Get(ALenum property) const {
        // A failed query leaves this zero in place.
        ALint value = 0;
        alGetSourcei(_id, property, &value);
        return value;
    }
    bool HasStopped() const { return _id == 0 || Get(AL_SOURCE_STATE) == AL_STOPPED; }

    void Queue(ALuint buffer) const { alSourceQueueBuffers(_id, 1, &buffer); }
    void UnqueueOldest() const {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_id, 1, &buffer);
    }

    /// Also starts a source that is not paused.
    void Apply(const VoiceControls& controls) const {
        alSourcef(_id, AL_GAIN, controls.gain);
        alSourcef(_id, AL_PITCH, controls.pitch);
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        if (playing && controls.paused) {
            // A source that has stopped by itself is left alone, for playing it again would start
            // it from the beginning. Only a fresh, rewound or paused one is started.
            alSourcePause(_id);
        } else if (!playing && !controls.paused && !HasStopped()) {
            alSourcePlay(_id);
        }
    }
    // Takes a stopped source back to its initial state, from which Apply will play it.
    void Rewind() const { alSourceRewind(_id); }

private:
    ALuint _id = 0;
};

// A voice on samples that are wholly in memory. OpenAL does the looping, so Update has only the
// controls to pass on.
class DecodedVoice final : public Voice {
public:
    DecodedVoice(std::shared_ptr<Buffer> buffer, std::int64_t startFrame, bool loop) : _buffer(std::move(buffer)) {
        _source.Queue(_buffer->Id());
        _source.Set(AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Counted in frames, and set before the source first plays, so that it starts there.
        _source.Set(AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
    }

    void Update(const VoiceControls& controls) override { _source.Apply(controls); }
    bool HasEnded() const override { return _source.HasStopped(); }

private:
    // Shared with the cache, and keeps the samples alive if the cache drops them while they sound.
    std::shared_ptr<Buffer> _buffer;
    Source _source;  // Declared last: a buffer cannot be deleted while a source holds it.
};

// A voice that keeps a short queue of pieces filled from its own open file, so two voices of one
// clip do not disturb each other's place.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(const AudioClip& clip, std::int64_t startFrame, bool loop) : _file(clip.File()), _loop(loop) {
        _file.Seek(startFrame);
    }

    void Update(const VoiceControls& controls) override {
        // The source has stopped because it played all it had, either at the end of the clip or
        // because updates came too late.
        const bool ranDry = _source.HasStopped();
        for (int played = _source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // OpenAL hands buffers back in the order they were queued, which is the order of
            // `_pieces`. A buffer must leave the queue before it is deleted, so this comes first.
            _source.UnqueueOldest();
            _pieces.pop_front();
        }
        // Two pieces a frame catch up quickly, and no frame pays for decoding them all.
        for (int piece = 0; piece < 2 && !_atEnd && _pieces.size() < StreamPiecesAhead; ++piece) {
            QueueNextPiece();
        }
        if (ranDry && !_pieces.empty()) {
            // Fresh pieces alone would not revive a stopped source, as Apply passes it over.
            _source.Rewind();
        }
        _source.Apply(controls);
    }

    // Both are needed: a source may stop for want of pieces in mid-clip, and the last pieces still
    // sound after the file is read to its end.
    bool HasEnded() const override { return _atEnd && _source.HasStopped(); }

private:
    void QueueNextPiece() {
        // A quarter of a second, 11025 frames at 44100 Hz.
        const int frames = _file.Format().sampleRate / StreamPiecesPerSecond;
        auto samples = _file.Read(frames);
        // An empty read means the end of the file. The loop is made here and not by OpenAL, which
        // holds only a few pieces at a time.
        if (samples.empty() && _loop) {
            _file.Seek(0);
            samples = _file.Read(frames);
        }
        // Still empty after going back to the start means a file without samples, which ends even
        // when looped.
        _atEnd = samples.empty();
        if (_atEnd) return;
        // Only the first piece of the voice rises; later rounds of a loop join without a dip.
        if (std::exchange(_isFirstPiece, false)) RiseIn(samples, _file.Format());
        _source.Queue(_pieces.emplace_back(_file.Format(), samples).Id());
    }

    SoundFile _file;
    bool _loop;
    bool _atEnd = false;
    bool _isFirstPiece = true;
    std::deque<Buffer> _pieces;
    // Destroyed before the pieces, which it may still hold.
    Source _source;
};

/// An open OpenAL device with its context and the clips decoded for it.
class Output {
public:
    // Without a device there is no context either, and IsOpen tells so.
    Output(ALCdevice* device, const ALCint* attributes)
        : _device(device), _context(device != nullptr ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(_context);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        // Buffers can be deleted only while their context is current, so they go first, then the
        // context, then the device. Voices call OpenAL when they are destroyed too, so they must
        // not outlive the output.
        _decoded.clear();
        alcMakeContextCurrent(nullptr);
        if (_context != nullptr) {
            alcDestroyContext(_context);
        }
        if (_device != nullptr) {
            alcCloseDevice(_device);
        }
    }

    bool IsOpen() const { return _context != nullptr; }
    ALCdevice* Device() const { return _device; }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, std::int64_t startFrame, bool loop) {
        if (clip.Format().Seconds() > LongestDecodedSeconds) {
            return std::make_unique<StreamedVoice>(clip, startFrame, loop);
        }
        return std::make_unique<DecodedVoice>(Decode(clip), startFrame, loop);
    }

private:
    struct Decoded {
        std::shared_ptr<Buffer> buffer;
        std::uint64_t lastUse = 0;
    };

    // Keeps decoded clips by file and drops those unused for longest when the limit is passed.
    std::shared_ptr<Buffer> Decode(const AudioClip& clip) {
        auto found = _decoded.find(clip.File());
        if (found == _decoded.end()) {
            auto buffer = std::make_shared<Buffer>(clip.Format(), SoundFile(clip.File()).Read(clip.Format().frames));
            _decodedBytes += buffer->Bytes();
            // The new buffer is counted but not yet in the map, so it cannot be dropped itself.
            // One that exceeds the limit alone empties the map and is kept all the same.
            while (_decodedBytes > DecodedBytesKept && !_decoded.empty()) {
                const auto oldest =
                    std::ranges::min_element(_decoded, {}, [](const auto& entry) { return entry.second.lastUse; });
                _decodedBytes -= oldest->second.buffer->Bytes();
                _decoded.erase(oldest);
            }
            found = _decoded.emplace(clip.File(), Decoded{std::move(buffer)}).first;
        }
        // A running count serves as the clock: the smallest number is the oldest use.
        found->second.lastUse = ++_uses;
        return found->second.buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::filesystem::path, Decoded> _decoded;
    std::size_t _decodedBytes = 0;
    std::uint64_t _uses = 0;
};

class Speakers final : public AudioDevice {
public:
    bool IsOpen() const { return _output.IsOpen(); }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, std::int64_t startFrame, bool loop) override {
        return _output.MakeVoice(clip, startFrame, loop);
    }
    // Halts the whole device, so voices keep their places and need no pausing one by one.
    void Suspend(bool suspended) override { (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_output.Device()); }

private:
    // Pairs of a name and a value, ended by a zero.
    static constexpr std::array<ALCint, 3> Attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    Output _output{alcOpenDevice(nullptr), Attributes.data()};
};

class Loopback final : public LoopbackDevice {
public:
    Loopback() {
        if (!_output.IsOpen()) {
            // The output is already built here, and is closed again as the exception leaves.
            throw std::runtime_error("OpenAL has no loopback device");
        }
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, std::int64_t startFrame, bool loop) override {
        return _output.MakeVoice(clip, startFrame, loop);
    }
    // Only noted, since this device moves on solely when Mix renders.
    void Suspend(bool suspended) override { _suspended = suspended; }

    std::vector<float> Mix(int frames) override {
        // Two floats a frame, left and right, all zero to begin with. While suspended that silence
        // is returned and the voices stand still.
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        if (!_suspended) {
            alcRenderSamplesSOFT(_output.Device(), samples.data(), frames);
        }
        return samples;
    }

private:
    // Has to agree with Mix, which expects stereo floats.
    static constexpr std::array<ALCint, 7> Attributes{
        ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    Output _output{alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data()};
    bool _suspended = false;
};

/// OpenAL and ALSA print a page of complaints about every sound system that they try in vain.
class MutedStandardError {
public:
    // Keeps a duplicate of the real stream to restore later. The change holds for the whole
    // process while this object lives.
    MutedStandardError() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

class SilentDevice final : public AudioDevice {
public:
    // Callers must be ready for a null voice.
    std::unique_ptr<Voice> MakeVoice(const AudioClip&, std::int64_t, bool) override { return nullptr; }
    void Suspend(bool) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentDevice() {
    return std::make_unique<SilentDevice>();
}

std::unique_ptr<AudioDevice> OpenSpeakers() {
    // Declared first and so destroyed last: it also covers closing a device that failed to open.
    const MutedStandardError muted;
    auto speakers = std::make_unique<Speakers>();
    // Null lets the caller choose another device, whereas OpenLoopbackDevice throws.
    return speakers->IsOpen() ? std::move(speakers) : nullptr;
}

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice() {
    return std::make_unique<Loopback>();
}

}  // namespace engine
