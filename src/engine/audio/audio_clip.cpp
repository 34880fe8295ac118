#include "engine/audio/audio_clip.h"

#include <array>
#include <map>

#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::array Extensions{".ogg", ".wav"};

RunState<std::map<std::string, AudioClip>> clipsByFile;

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
    for (const char* extension : Extensions) {
        if (const auto file = Resources::FindFile(path, extension)) {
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
    if (!_format) {
        _format = SoundFormat{.channels = 1, .sampleRate = 1};
        Guarded([this] { _format = SoundFile(_file).Format(); });
    }
    return *_format;
}

void Codec<Ref<AudioClip>>::Read(const Data& data, Ref<AudioClip>& clip, SceneObject*) {
    clip = data ? AudioClip::Load(data.Text()) : nullptr;
    if (data && !clip) data.Fail("there is no sound \"" + data.Text() + "\"");
}

}  // namespace engine
