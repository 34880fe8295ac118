#include "engine/register.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<Camera, Sprite>();
    registry.Add<AudioSource>();
}

}  // namespace engine
