// Finding, making, arranging and measuring scene objects.
#pragma once

#include <array>

#include "extenders/texts.h"

namespace Torvane::Extenders {

using Objects = std::vector<Ref<SceneObject>>;

inline namespace SceneObjectExtender {

// The lookups see the object itself first, and inactive objects too.

/// Both warn, and give an empty handle, when there is none.
Ref<SceneObject> FindChild(Ref<SceneObject> object, std::string_view name);
Ref<SceneObject> FindParrent(Ref<SceneObject> object, std::string_view name);
Objects FindChildsNameContains(Ref<SceneObject> object, std::string_view part);
Objects FindChildsNameMatch(Ref<SceneObject> object, const Regex& regex);
inline Objects GetChildrenFirstLevel(Ref<SceneObject> object) {
    return object->Children();
}
/// Among all loaded objects, those of templates last.
Objects FindAll(std::string_view name);

Ref<SceneObject> CreateIfNotExist(const std::string& name);
Ref<SceneObject> CreateIfNotExist(Ref<SceneObject> parent, const std::string& name);
Ref<SceneObject> CreateChild(Ref<SceneObject> parent, std::string name);
/// The copy stands at its parent, with the template's world rotation and scale.
Ref<SceneObject> CreateChild(Ref<SceneObject> parent, Ref<SceneObject> original);
inline void SetChild(Ref<SceneObject> parent, Ref<SceneObject> child) {
    child->SetParent(*parent);
}
Ref<SceneObject> Duplicate(Ref<SceneObject> source);

template <class T>
Ref<T> AddComponentIfNotExist(Ref<SceneObject> object) {
    return object->GetOrAdd<T>();
}

/// The component wakes only after `onInit`. The object is inactive meanwhile, which stops its routines.
template <class T>
Ref<T> AddComponentWithInit(Ref<SceneObject> object, const std::type_identity_t<std::function<void(T&)>>& onInit) {
    const bool wasActive = object->IsActiveSelf();
    object->SetActive(false);
    const Ref<T> component = object->Add<T>();
    if (onInit) onInit(*component);
    object->SetActive(wasActive);
    return component;
}

template <class T>
void DestroyIfExist(Ref<SceneObject> object) {
    Destroy(object->Get<T>());
}

inline Vec3 GetRendererBeginBorders(Ref<Renderer> renderer) {
    return renderer->WorldBounds().min;
}
inline Vec3 GetRendererEndBorders(Ref<Renderer> renderer) {
    return renderer->WorldBounds().max;
}
Vec3 GetBeginBorders(const std::vector<Ref<Renderer>>& renderers);
Vec3 GetEndBorders(const std::vector<Ref<Renderer>>& renderers);
/// The box round the renderers of the object and its active descendants; a point at the origin when there are none.
Bounds GetBounds(Ref<SceneObject> object);
inline Vec3 GetGeometricalCenter(Ref<SceneObject> object) {
    return GetBounds(object).Center();
}
std::array<Vec3, 8> GetCornersPositions3D(Ref<SceneObject> object);
std::array<Vec3, 4> GetCornersPositions2D(Ref<SceneObject> object);

/// Start it on another object: hiding this one stops its routines.
Routine HideAndShowOverSeconds(Ref<SceneObject> object, float seconds);

}  // namespace SceneObjectExtender

inline namespace ComponentExtender {

/// Copies the described fields into a new component of the source's own class.
template <class T>
Ref<T> CopyComponent(const Ref<T>& source, Ref<SceneObject> destination) {
    return CloneComponent(*source, *destination).template As<T>();
}

}  // namespace ComponentExtender

inline namespace BehaviourExtender {

using engine::Find;
using SceneObjectExtender::FindAll;

// These look where `FindAll` does. The two that give one object throw when there is none.
Objects FindAllNameMatch(const Regex& regex);
Ref<SceneObject> FindFirstNameMatch(const Regex& regex);
Ref<SceneObject> FindExtended(std::string_view name);

/// The copy is inactive during `onInit`, and active afterwards.
Ref<SceneObject> InstantiateWithInit(Ref<SceneObject> original, Vec3 position, const Quat& rotation,
                                     const std::function<void(SceneObject&)>& onInit);
Ref<SceneObject> InstantiateWithInit(Ref<SceneObject> original, const std::function<void(SceneObject&)>& onInit);

}  // namespace BehaviourExtender
}  // namespace Torvane::Extenders
