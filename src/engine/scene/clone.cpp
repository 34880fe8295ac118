/*
 * Copies object trees and single components. `CopyTree` first makes the whole tree asleep and
 * notes each original's counterpart in a `CloneMap`, then turns references within the tree to the
 * copies. Both forms of `Instantiate` wake the result with `Lifecycle::Refresh` as their last
 * step.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Component& CopyAsleep(const Component& source, SceneObject& destination) {
    Component& copy = Lifecycle::AttachAsleep(destination, source.Type());
    source.Type().schema.Copy(&source, &copy);
    return copy;
}

/// `tree` was listed beforehand, as the copy may be going into the original itself.
SceneObject& CopyTree(const std::vector<Ref<SceneObject>>& tree, SceneObject* parent) {
    CloneMap map;
    std::vector<Component*> copies;
    for (const auto& original : tree) {
        // Needs parents listed before their children, so that the parent's copy is already in the
        // map.
        SceneObject* above = original == tree.front() ? parent : map[original->Parent()].As<SceneObject>().Get();
        SceneObject& copy = Lifecycle::CreateAsleep(original->name, *Stage::Active(), above);
        copy.tag = original->tag;
        copy.layer = original->layer;
        copy.SetLocalPosition(original->LocalPosition());
        copy.SetLocalRotation(original->LocalRotation());
        copy.SetLocalScale(original->LocalScale());
        Lifecycle::SetActiveAsleep(copy, original->IsActiveSelf());
        map[original] = copy;
        for (const auto& component : original->GetAll()) {
            // A type without `create` cannot be attached on its own, so it is left out of the
            // copy.
            if (!component->Type().create) continue;
            copies.push_back(&CopyAsleep(*component, copy));
            copies.back()->SetEnabled(component->IsEnabled());
            map[component] = copies.back();
        }
    }
    // Waits until the map is full, as a component may refer to an object copied after it.
    // References to things outside the tree are not in the map and stay as they are.
    for (Component* copy : copies) copy->Type().schema.Repoint(copy, map);
    SceneObject& root = *map[tree.front()].As<SceneObject>();
    root.name += "(Clone)";
    return root;
}

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    if (!parent) return Instantiate(original, original->Position(), original->Rotation());
    const Ref<SceneObject> copy = CopyTree(original->Subtree(), parent.Get());
    Lifecycle::Refresh({copy});
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, const Quat& rotation, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = CopyTree(original->Subtree(), parent.Get());
    // Set before the copy wakes, so its handlers already see the final place.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    Lifecycle::Refresh({copy});
    return copy;
}

Ref<Component> CloneComponent(const Component& source, SceneObject& destination) {
    const Ref<Component> copy = CopyAsleep(source, destination);
    // This also syncs the copy: on an active object `OnCreate` runs even if the source is
    // disabled, `OnEnable` only if it is enabled.
    copy->SetEnabled(source.IsEnabled());
    return copy;
}

}  // namespace engine
