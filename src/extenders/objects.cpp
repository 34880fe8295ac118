/*
 * Finds, makes, copies and measures scene objects. Searches by name take a list of objects, from
 * one subtree or from everything loaded, and erase those whose name doesn't fit, so the order of
 * the list decides which match comes first. New children go through one helper that parents them
 * and then puts them at the parent's origin. Measurements merge the world boxes of renderers into
 * one box, from which borders and corners are read.
 */
#include "extenders/objects.h"

#include "extenders/vectors.h"

namespace Torvane::Extenders {
namespace {

// Templates are appended after the scene's objects, so the lookups that take the first match give
// a template only when no scene object fits.
Objects LoadedObjects() {
    Objects objects = AllObjects(true);
    std::ranges::copy(AllTemplateObjects(), std::back_inserter(objects));
    return objects;
}

template <class Predicate>
Objects WhoseName(Objects objects, Predicate fits) {
    // The list is the function's own copy, so it is filtered in place, and the survivors keep
    // their order.
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return !fits(object->name); });
    return objects;
}

Objects Matching(Objects objects, const Regex& regex) {
    return WhoseName(std::move(objects), [&](std::string_view name) { return regex.IsMatch(name); });
}

Bounds BoundsOf(const std::vector<Ref<Renderer>>& renderers) {
    // Seeded with a real box, because an empty one would pull the origin in: boxes from x 2 to 3
    // and 5 to 6 give 2 to 6, not 0 to 6.
    Bounds all = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) {
        const Bounds bounds = renderer->WorldBounds();
        all.Include(bounds.min);
        all.Include(bounds.max);
    }
    return all;
}

Ref<SceneObject> Adopt(Ref<SceneObject> parent, Ref<SceneObject> child) {
    SetChild(parent, child);
    // Must follow the parenting, since a local position set earlier would be relative to the old
    // parent or to the world.
    child->SetLocalPosition({});
    return child;
}

void WarnAbout(const SceneObject& object, std::string message) {
    Log::Write({.level = LogLevel::Warning, .message = std::move(message), .context = object.name});
}

}  // namespace

inline namespace SceneObjectExtender {

Ref<SceneObject> FindChild(Ref<SceneObject> object, std::string_view name) {
    const auto found = object->FindInSubtree(name);
    if (!found) WarnAbout(*object, fmt::format("No such child: {} In gameObject {}", name, object->name));
    return found;
}

Ref<SceneObject> FindParrent(Ref<SceneObject> object, std::string_view name) {
    for (auto candidate = object; candidate; candidate = candidate->Parent()) {
        if (candidate->name == name) return candidate;
    }
    WarnAbout(*object, fmt::format("No such parrent: {} Of gameObject {}", name, object->name));
    return {};
}

Objects FindChildsNameContains(Ref<SceneObject> object, std::string_view part) {
    return WhoseName(object->Subtree(), [&](std::string_view name) { return name.find(part) != name.npos; });
}

Objects FindChildsNameMatch(Ref<SceneObject> object, const Regex& regex) {
    return Matching(object->Subtree(), regex);
}

Objects FindAll(std::string_view name) {
    return WhoseName(LoadedObjects(), [&](std::string_view other) { return other == name; });
}

Ref<SceneObject> CreateIfNotExist(const std::string& name) {
    // `Find` passes over inactive objects, so an inactive namesake doesn't prevent a new one from
    // being made.
    const auto found = Find(name);
    return found ? found : CreateObject(name);
}

Ref<SceneObject> CreateIfNotExist(Ref<SceneObject> parent, const std::string& name) {
    // The search starts at the parent itself, so a parent that bears this name is returned and no
    // child is made.
    const auto found = parent->FindInSubtree(name);
    return found ? found : CreateChild(parent, name);
}

Ref<SceneObject> CreateChild(Ref<SceneObject> parent, std::string name) {
    return Adopt(parent, CreateObject(std::move(name)));
}

Ref<SceneObject> CreateChild(Ref<SceneObject> parent, Ref<SceneObject> original) {
    return Adopt(parent, Instantiate(original));
}

Ref<SceneObject> Duplicate(Ref<SceneObject> source) {
    const auto copy = Instantiate(source);
    copy->SetPosition(source->Position());
    copy->SetParent(source->Parent());
    // A local scale is relative to the parent, so it is copied only once both objects share one.
    // Position and rotation are copied in world terms.
    copy->SetLocalScale(source->LocalScale());
    copy->SetRotation(source->Rotation());
    return copy;
}

Vec3 GetBeginBorders(const std::vector<Ref<Renderer>>& renderers) {
    return BoundsOf(renderers).min;
}

Vec3 GetEndBorders(const std::vector<Ref<Renderer>>& renderers) {
    return BoundsOf(renderers).max;
}

Bounds GetBounds(Ref<SceneObject> object) {
    return BoundsOf(object->GetAllInChildren<Renderer>());
}

std::array<Vec3, 8> GetCornersPositions3D(Ref<SceneObject> object) {
    return GetCorners3D(GetBounds(object));
}

std::array<Vec3, 4> GetCornersPositions2D(Ref<SceneObject> object) {
    return GetCorners2D(GetBounds(object));
}

Routine HideAndShowOverSeconds(Ref<SceneObject> object, float seconds) {
    object->SetActive(false);
    co_await Seconds(seconds);
    // The object may have been destroyed during the wait. If it lives it ends up active, even if
    // it was inactive at the start.
    if (object) object->SetActive(true);
}

}  // namespace SceneObjectExtender

inline namespace BehaviourExtender {

Objects FindAllNameMatch(const Regex& regex) {
    return Matching(LoadedObjects(), regex);
}

Ref<SceneObject> FindFirstNameMatch(const Regex& regex) {
    const Objects found = FindAllNameMatch(regex);
    if (found.empty()) throw MissingObject("No object's name matches " + regex.Pattern());
    return found.front();
}

Ref<SceneObject> FindExtended(std::string_view name) {
    const Objects found = FindAll(name);
    if (found.empty()) throw MissingObject(fmt::format("No such GameObject: {}", name));
    return found.front();
}

Ref<SceneObject> InstantiateWithInit(Ref<SceneObject> original, Vec3 position, const Quat& rotation,
                                     const std::function<void(SceneObject&)>& onInit) {
    const auto copy = Instantiate(original, position, rotation);
    // Switched off before `onInit` and on again after it, so the copy ends active whatever the
    // state of the original. An empty `onInit` is allowed.
    copy->SetActive(false);
    if (onInit) onInit(*copy);
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> InstantiateWithInit(Ref<SceneObject> original, const std::function<void(SceneObject&)>& onInit) {
    return InstantiateWithInit(original, original->Position(), original->Rotation(), onInit);
}

}  // namespace BehaviourExtender
}  // namespace Torvane::Extenders
