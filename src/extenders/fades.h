// Fades of whole objects and of single sprites. They end quietly when their object dies.
#pragma once

#include "engine/script.h"

namespace Torvane::Extenders {

/// These fade the material of every renderer that is below the object at the start, inactive ones too.
inline namespace SceneObjectExtender {

Routine TransparentOverSeconds(Ref<SceneObject> object, float alpha, float seconds);
/// Stops one step short of alpha 0, then deactivates the object, or else activates it.
Routine DissapearObjectOverSeconds(Ref<SceneObject> object, float seconds, bool setOnInActiveInEnd,
                                   bool resetAlphaToStartValueInEnd);

}  // namespace SceneObjectExtender

inline namespace SpriteExtender {

/// Fades the sprite's own colour.
Routine TransparencyOverSeconds(Ref<Sprite> sprite, float alpha, float seconds);
/// A material is a file "Materials/<name>.yaml" with a `color` and a `blend`. A missing one is only a warning.
void SetMaterialFromResourses(Ref<Sprite> sprite, const std::string& materialName);

}  // namespace SpriteExtender
}  // namespace Torvane::Extenders
