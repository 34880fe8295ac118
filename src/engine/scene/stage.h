// The loaded scenes: loading and unloading them, and finding and making objects in them.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Scene final : public Object {
public:
    explicit Scene(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<Ref<SceneObject>> Roots() const { return {_roots.begin(), _roots.end()}; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Stage;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _loaded = false;
};

enum class LoadMode { Single, Additive };

/// A load or an unload under way.
struct AsyncOperation {
    /// 0.9 while a load waits to be activated, 1 when done.
    float progress = 0;
    bool isDone = false;
    /// False holds a finished load back.
    bool allowActivation = true;
    Event<AsyncOperation&> Completed;
};

/// Loads and unloads happen at the start of a frame. A new scene's creation callbacks come first, then
/// `SceneLoaded`, `ActiveSceneChanged` and `LevelLoaded`, then its start callbacks.
class Stage {
public:
    static bool CanLoad(std::string_view name);
    /// Done by the next frame. An unknown scene is logged as an error.
    static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// A single load reports 0.9 for a frame before the new scene wakes. Null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Null when no scene of that name is loaded or about to be.
    static std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);
    static Ref<Scene> CreateScene(std::string name);

    /// The scene that new objects go to.
    static Ref<Scene> Active();
    static void SetActive(Ref<Scene> scene);
    static Ref<Scene> FindScene(std::string_view name);
    /// The scene that no load removes.
    static Ref<Scene> Persistent();
    /// The persistent scene, then the others in order of loading.
    static std::vector<Ref<Scene>> Loaded();

    /// After every load from a file.
    static inline StaticEvent<Ref<Scene>, LoadMode> SceneLoaded;
    /// After every single load but the first, with the scene's name.
    static inline StaticEvent<const std::string&> LevelLoaded;
    /// The old scene, which may be gone, and the new one.
    static inline StaticEvent<Ref<Scene>, Ref<Scene>> ActiveSceneChanged;

private:
    friend class Engine;

    static void LoadNow(const std::string& name, LoadMode mode, bool isFirst);
    static void UnloadNow(Ref<Scene> scene);
    static void RunRequests();
    static void UnloadAll();
};

/// A new empty object under `parent`, or at the top of the active scene.
Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});

/// The objects of all loaded scenes, persistent ones first, each tree depth first.
std::vector<Ref<SceneObject>> AllObjects(bool includeInactive = false);
/// The first active object of that name; "a/b" is a child "b" of an "a".
Ref<SceneObject> Find(std::string_view name);
std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const auto& object : AllObjects(includeInactive)) object->AppendComponents(all);
    return all;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    for (const auto& object : AllObjects(includeInactive)) {
        if (Ref<T> found = object->Get<T>()) return found;
    }
    return {};
}

/// The template at a resource path: a sleeping object to give to `Instantiate`, loaded once a run.
/// A missing one gives an empty handle; `LoadTemplate` also logs an error.
Ref<SceneObject> LoadTemplate(std::string_view path);
Ref<SceneObject> TryLoadTemplate(std::string_view path);
std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder);
/// The objects of every template loaded so far.
std::vector<Ref<SceneObject>> AllTemplateObjects();

/// Copies a template or a live object, with its described fields; references inside the copy point into the copy.
/// The copy is named "<name>(Clone)" and has woken when this returns. With no parent it stands where the original
/// does; under a parent it takes the original's local pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, const Quat& rotation,
                             Ref<SceneObject> parent = {});
/// Adds a component of the same type as `source`, with the same described fields.
Ref<Component> CloneComponent(const Component& source, SceneObject& destination);

/// Destroys an object, or a component alone, unless it has gone already.
template <class T>
void Destroy(const Ref<T>& target) {
    if (target) target->Destroy();
}

}  // namespace engine
