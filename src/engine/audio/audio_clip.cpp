/*
 * Finds clips by resource path and reads their format as late as it can. Load turns a path into a
 * file, trying each extension in turn, and gives every file one clip for the run. Format first
 * peeks at the raw bytes, opens a decoder only if that yields nothing, and remembers the answer.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <fstream>
#include <map>

#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::array Extensions{".ogg", ".wav"};

RunState<std::map<std::string, AudioClip>> clipsByFile;

// The first byte counts least: the bytes 44 AC 00 00 in hexadecimal give 44100.
std::int64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return static_cast<std::int64_t>(value);
}

/// An Ogg Vorbis file's first page has its channels and rate, and its last page its length. Setting a decoder up only
/// to ask for those would take most of a millisecond in the frame that plays the sound. Nothing for any other file.
std::optional<SoundFormat> PeekAtVorbis(const std::string& file) {
    constexpr std::streamoff Tail = 8192;
    // The start of a page whose flags mark the end of the stream. The length is given because the
    // text contains a zero.
    constexpr std::string_view LastPage("OggS\0\x04", 6);
    std::ifstream stream(file, std::ios::binary);
    std::string head(44, 0);
    if (!stream.read(head.data(), std::ssize(head)) || head.compare(28, 7, "\x01vorbis") != 0) return std::nullopt;

    std::string tail(std::min<std::streamoff>(stream.seekg(0, std::ios::end).tellg(), Tail), 0);
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    const auto page = tail.rfind(LastPage);
    // The eight bytes of the frame count, which follow the six of the mark, must lie within the
    // tail.
    if (page == std::string::npos || page + 14 > tail.size()) return std::nullopt;

    SoundFormat format;
    format.channels = static_cast<int>(LittleEndian(head.substr(39, 1)));
    format.sampleRate = static_cast<int>(LittleEndian(head.substr(40, 4)));
    format.frames = LittleEndian(tail.substr(page + LastPage.size(), 8));
    return format.channels > 0 && format.sampleRate > 0 && format.frames > 0 ? std::optional(format) : std::nullopt;
}

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
    for (const char* extension : Extensions) {
        if (const auto file = Resources::FindFile(path, extension)) {
            // Makes a clip only for a file not seen before. A std::map leaves its entries in place
            // as it grows.
            return clipsByFile->try_emplace(*file, *file).first->second;
        }
    }
    return {};
}

std::vector<Ref<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<Ref<AudioClip>> clips;
    for (const char* extension : Extensions) {
        for (const std::string& path : Resources::List(folder, extension)) clips.push_back(Load(path));
    }
    return clips;
}

const SoundFormat& AudioClip::Format() const {
    if (!_format) _format = PeekAtVorbis(_file);
    if (!_format) {
        // Set before decoding, so that a failure leaves a valid format behind and the file is not
        // tried again.
        _format = SoundFormat{.channels = 1, .sampleRate = 1};
        Guarded([this] { _format = SoundFile(_file).Format(); });
    }
    return *_format;
}

void Codec<Ref<AudioClip>>::Read(const Data& data, Ref<AudioClip>& clip, SceneObject*) {
    // Empty data means no clip and is no error; a name that finds nothing is.
    clip = data ? AudioClip::Load(data.Text()) : nullptr;
    if (data && !clip) data.Fail("there is no sound \"" + data.Text() + "\"");
}

}  // namespace engine
