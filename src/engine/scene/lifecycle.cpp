/*
 * Takes scene objects and components from creation to release. `Refresh` settles the active flags
 * of whole trees and then lets the changed components run their callbacks through `Sync`, while
 * `Enlist` puts components on the per-step lists that the `Run...` methods walk. Destruction has
 * two parts: callbacks run and handles expire first, but the memory waits in a graveyard until
 * `EndFrame`. That delay lets a callback destroy its own component or object and still return.
 */
#include "engine/scene/lifecycle.h"

#include <array>
#include <bit>

#include "engine/scene/stage.h"

namespace engine {
namespace {

struct Lists {
    std::array<std::vector<Ref<Component>>, 4> steps;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;

    // A step is a single bit and its position is the index: `InUpdate` is 4, which gives
    // `steps[2]`.
    std::vector<Ref<Component>>& For(unsigned step) { return steps[std::countr_zero(step)]; }
};
RunState<Lists> lists;
RunState<Scene> templates;

}  // namespace

SceneObject& Lifecycle::CreateAsleep(std::string name, Scene& scene, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));  // the tree owns it until `Bury` hands it to the graveyard
    // A parent's scene wins over `scene`, which keeps a tree within one scene.
    object->_scene = parent ? parent->_scene : &scene;
    object->_parent = parent;
    object->Siblings().push_back(object);
    return *object;
}

// Does not call `Sync`. If the object is already active the caller must do so, as `Refresh` passes
// over objects whose flag has not changed.
Component& Lifecycle::AttachAsleep(SceneObject& object, const TypeInfo& type) {
    if (!type.create) throw std::invalid_argument(type.name + " cannot be made without arguments");
    return object.Attach(std::unique_ptr<Component>(type.create()), type);
}

Scene& Lifecycle::Templates() {
    return *templates;
}

void Lifecycle::Refresh(const Objects& roots) {
    std::vector<Ref<Component>> changed;
    for (const auto& root : roots) {
        if (root) UpdateFlags(*root, changed);
    }
    for (const auto& component : changed) {
        if (component) component->Sync();
    }
}

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool aboveIsActive = object._parent ? object._parent->_active : object._scene->_loaded;
    const bool active = aboveIsActive && object._activeSelf && !object._dying;
    // The flags below depend on this one, so an unchanged flag ends the descent. Switching on a
    // child of an inactive parent gives false again and runs nothing.
    if (active == std::exchange(object._active, active)) return;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        changed.emplace_back(*component);
    }
    for (SceneObject* child : object._children) UpdateFlags(*child, changed);
}

void Lifecycle::Enlist(Component& component) {
    for (unsigned step = Component::InStart; step <= Component::InLateUpdate; step <<= 1) {
        // With wanted 15 and listed 1, the component joins the lists of 2, 4 and 8. The listed
        // bits keep it from standing twice in one list when it is disabled and enabled again
        // between steps.
        if (component._wantedSteps & ~component._listedSteps & step) lists->For(step).emplace_back(component);
    }
    component._listedSteps |= component._wantedSteps;
}

void Lifecycle::RunStarts() {
    auto& waiting = lists->For(Component::InStart);
    // The list grows while it is walked, as start callbacks make more objects.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component) continue;
        // Cleared even when the component is not live, so that `Enlist` can list it again. The
        // wanted bit goes only when `OnStart` is about to run, which limits it to one run.
        component->_listedSteps &= ~Component::InStart;
        if (!component->_live) continue;
        component->_wantedSteps &= ~Component::InStart;
        Call(*component, &Component::OnStart);
    }
    waiting.clear();
}

void Lifecycle::RunStep(Component::Step step, void (Component::*callback)()) {
    RunStarts();
    auto& listed = lists->For(step);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Copied, as a callback may enlist components and make the vector reallocate.
        const Ref<Component> handle = listed[i];
        Component* component = handle.Get();
        if (!component) continue;
        // A component made during this walk still wants its start, so it is kept but not called
        // until a later `RunStarts` has reached it.
        if (component->_live && !(component->_wantedSteps & Component::InStart)) Call(*component, callback);
        // Tested after the call, which may have disabled the component or reached the base method
        // that clears its wanted bit. The pointer holds even if the callback destroyed the
        // component, as the graveyard still owns it.
        if (component->_live && (component->_wantedSteps & step)) {
            listed[kept++] = handle;
        } else {
            component->_listedSteps &= ~step;
        }
    }
    listed.resize(kept);
}

void Lifecycle::RunFixedUpdates() {
    RunStep(Component::InFixedUpdate, &Component::FixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunStep(Component::InUpdate, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    RunStep(Component::InLateUpdate, &Component::LateUpdate);
}

template <class... Args>
void Lifecycle::NotifyAll(void (Component::*callback)(Args...), Args... args) {
    for (const auto& component : FindComponents<Component>()) {
        if (component) Call(*component, callback, args...);
    }
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAll(&Component::OnApplicationPause, paused);
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyAll(&Component::OnApplicationFocus, focused);
}

void Lifecycle::NotifyQuit() {
    NotifyAll(&Component::OnApplicationQuit);
}

void Lifecycle::DestroyLater(Ref<Object> objectOrComponent) {
    lists->doomed.push_back(objectOrComponent);
}

void Lifecycle::Destroy(const Objects& roots) {
    Objects dying;
    for (const auto& root : roots) {
        // Leaves out duplicates and objects whose destruction has already begun.
        if (root && !std::exchange(root->_dying, true)) dying.push_back(root);
    }
    Refresh(dying);
    for (const auto& root : dying) {
        if (!root) continue;
        for (const auto& component : root->GetAllInChildren<Component>(true)) {
            if (!component || std::exchange(component->_dying, true)) continue;
            component->Sync();
            if (component && component->_created) Call(*component, &Component::OnDestroy);
        }
    }
    for (const auto& root : dying) {
        // A root that lay below an earlier one was buried with it, and its handle is now empty.
        if (!root) continue;
        SceneObject& object = *root;
        std::erase(object.Siblings(), &object);
        Bury(object);
    }
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component._dying, true)) return;
    component.Sync();
    if (component._created) Call(component, &Component::OnDestroy);
    if (!component.IsAlive()) return;  // a callback destroyed the whole object

    auto& siblings = component._owner->_components;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    // The graveyard takes ownership before the slot is erased, so `component` stays valid for
    // `Bury`.
    lists->graveyard.push_back(std::move(*place));
    siblings.erase(place);
    Bury(component);
}

void Lifecycle::Bury(Component& component) {
    component._dying = true;
    component.Expire();
}

void Lifecycle::Bury(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) Bury(*child);
    for (const auto& component : object._components) Bury(*component);
    object._dying = true;
    object._active = false;
    object.Expire();
    lists->graveyard.emplace_back(&object);
}

void Lifecycle::EndFrame() {
    // Callbacks may doom more while this runs, so each round takes the whole list and leaves an
    // empty one to be filled.
    while (!lists->doomed.empty()) {
        for (const auto& doomed : std::exchange(lists->doomed, {})) {
            if (const auto object = doomed.As<SceneObject>()) Destroy({object});
            if (const auto component = doomed.As<Component>()) Destroy(*component);
        }
    }
    // The routines' locals go before the objects that they may point into.
    Scheduler::Sweep();
    while (!lists->graveyard.empty()) std::exchange(lists->graveyard, {}).clear();
}

}  // namespace engine
