#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_file.h"
#include "engine/scene/codec.h"

namespace engine {

/// An ".ogg" or ".wav" resource. A path gives the same clip for the whole run, and its file is not opened until its
/// length is asked for or it is played, so loading a whole folder is cheap.
class AudioClip final : public Object {
public:
    /// Empty when there is no such resource.
    static Ref<AudioClip> Load(std::string_view path);
    /// The clips in a resource folder and below it.
    static std::vector<Ref<AudioClip>> LoadAll(std::string_view folder);

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)), _name(_file.stem().string()) {}

    /// The file's name without folder and extension.
    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }

    /// A damaged file is logged once, and counts as a clip of no length.
    const SoundFormat& Format() const;
    float Length() const { return static_cast<float>(Format().Seconds()); }
    int SampleRate() const { return Format().sampleRate; }

private:
    std::filesystem::path _file;
    std::string _name;
    mutable std::optional<SoundFormat> _format;
};

/// Content names a clip by its resource path.
template <>
struct Codec<Ref<AudioClip>> {
    static void Read(const Data& data, Ref<AudioClip>& clip, SceneObject* from);
};

}  // namespace engine
