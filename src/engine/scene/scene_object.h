// A named place in a scene's tree, with a pose and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// Made by `CreateObject`, `Instantiate` or a scene file, and owned by its scene.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    /// From 0 to 31; cameras and physics queries choose objects by it.
    int layer = 0;

    /// The object's own flag. It is active in the hierarchy when its ancestors' flags are set too.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }
    /// Runs the creation, enable or disable callbacks at once. Deactivating stops the components' routines.
    void SetActive(bool active);

    /// Disables and destroys the object and all below it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyImmediate();

    // The tree.

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    /// A copy, so that the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return _children.at(index); }
    /// A direct child by name, or a descendant by a path such as "body/head"; inactive ones too.
    Ref<SceneObject> ChildAt(std::string_view path) const;
    /// The first of that name in `Subtree(true)`.
    Ref<SceneObject> FindInSubtree(std::string_view wanted);
    /// This object, then its descendants depth first. Without `includeInactive`, descendants that are switched off
    /// are left out with all below them.
    std::vector<Ref<SceneObject>> Subtree(bool includeInactive = true);
    /// Whether `ancestor` is this object or above it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// An empty handle moves the object to the top level of its scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped; -1 means last.
    void SetSiblingIndex(int index);

    Ref<Scene> GetScene() const;
    /// Whether this is part of a loaded template, which never wakes.
    bool IsTemplate() const;
    /// Moves the whole tree that this object is in to another scene, or to the persistent one.
    void MoveTreeTo(Scene& scene);
    void KeepAcrossScenes();

    // The pose. A half turn about y mirrors the object and its children.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    Vec3 LocalEulerAngles() const { return _rotation.EulerAngles(); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 Position() const { return LocalToWorld().origin; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    void MoveBy(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Along and about the object's own axes.
    void Translate(Vec3 offset) { MoveBy(Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(_rotation * Quat::Euler(degrees)); }

    const Affine& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec3 VectorToLocal(Vec3 worldVector) const;

    // Components. A `T` may be a base class or an interface.

    /// On an active object the creation and enable callbacks run before this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added(component.get());
        Attach(std::move(component), TypeOf<T>()).Sync();
        return added;
    }
    Ref<Component> Add(const TypeInfo& type);

    /// The first `T` on this object, or an empty handle.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (Ref<T> found = Ref<Component>(*component).As<T>()) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T = Component>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        AppendComponents(all);
        return all;
    }
    /// Both look at this object too, in the order of `Subtree`.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) {
        for (const auto& object : Subtree(includeInactive)) {
            if (Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        for (const auto& object : Subtree(includeInactive)) object->AppendComponents(all);
        return all;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components) {
            if (Ref<T> found = Ref<Component>(*component).As<T>()) all.push_back(found);
        }
    }

    /// Calls `action` for each component that is a `T`, enabled or not. An exception ends one call and is logged.
    template <class T, class F>
    void Notify(F action) {
        for (const Ref<T>& listener : GetAll<T>()) {
            if (listener) Guarded([&] { action(*listener); });
        }
    }

    /// Calls a described method by name on every component that has it; false when none has.
    bool Call(std::string_view method, const Data& argument = {});

private:
    friend class Component;
    friend class Lifecycle;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    std::vector<SceneObject*>& Siblings() const;
    void CollectSubtree(bool includeInactive, std::vector<Ref<SceneObject>>& out);
    void MoveToScene(Scene& scene);
    void InvalidatePose();

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position;
    Quat _rotation;
    Vec3 _scale = Vec3::All(1);
    mutable Affine _world;
    mutable bool _worldStale = true;

    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
};

template <class T>
Ref<T> Component::Get() const {
    return Owner().Get<T>();
}

}  // namespace engine
