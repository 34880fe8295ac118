// Makes objects from their descriptions in scene and template files (see docs/content.md).
#pragma once

#include "engine/scene/stage.h"

namespace engine {

/// Adds a list of objects to a scene, asleep. Throws `ContentError`.
void BuildScene(const Data& objects, Scene& scene);

/// Makes and wakes a list of objects in the active scene, and returns the first.
Ref<SceneObject> BuildObjects(const Data& objects);

}  // namespace engine
