#include "engine/register.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<Camera, Sprite>();
}

}  // namespace engine
