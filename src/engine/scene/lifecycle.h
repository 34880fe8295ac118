// Waking, updating and destroying scene objects. For the engine's own use.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Lifecycle {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// Loading and cloning build a whole tree asleep and then wake it with one `Refresh`.
    static SceneObject& CreateAsleep(std::string name, Scene& scene, SceneObject* parent);
    static Component& AttachAsleep(SceneObject& object, const TypeInfo& type);
    static void SetActiveAsleep(SceneObject& object, bool active) { object._activeSelf = active; }
    /// The scene that holds loaded templates; nothing in it wakes.
    static Scene& Templates();

    /// Brings these trees in line with their active flags: all flags first, then the callbacks in authored order.
    static void Refresh(const Objects& roots);

    static void Enlist(Component& component);
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void DestroyLater(Ref<Object> objectOrComponent);
    /// Disables all, then destroys all, so that the callbacks still see each other.
    static void Destroy(const Objects& roots);
    static void Destroy(Component& component);
    /// Carries out the deferred destructions and frees the memory of everything destroyed in this frame.
    static void EndFrame();

    template <class... Args>
    static void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
        try {
            (component.*callback)(args...);
        } catch (const std::exception& exception) {
            Log::Exception(exception, component.Type().name + " on " + component.Owner().Path());
        }
    }

private:
    static void UpdateFlags(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void RunStep(Component::Step step, void (Component::*callback)());
    static void Bury(Component& component);
    static void Bury(SceneObject& object);
    template <class... Args>
    static void NotifyAll(void (Component::*callback)(Args...), Args... args);
};

}  // namespace engine
