/*
 * Holds the loaded scenes and a queue of loads and unloads, which RunRequests carries out in order
 * through LoadNow and UnloadNow. LoadAsync and UnloadAsync only queue a request and hand out its
 * shared operation, through which the caller follows it or holds it back. The first slot of
 * `loaded` belongs to the persistent scene, which is why the code tests for a size above 1 before
 * it takes the last one. The object searches at the end walk the same list.
 */
#include "engine/scene/stage.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "engine/scene/builder.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Also marks a request as ready to run: below this value, RunRequests raises the progress and
// leaves the work for a later round.
constexpr float ReadyProgress = 0.9f;

struct Request {
    std::string scene;
    std::optional<LoadMode> mode;  // none for an unload
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
};

struct Scenes {
    std::vector<std::unique_ptr<Scene>> loaded;
    /// Objects destroyed in this frame still point at these.
    std::vector<std::unique_ptr<Scene>> unloaded;
    Ref<Scene> active;
    std::deque<Request> requests;
};
RunState<Scenes> scenes;

}  // namespace

bool Stage::CanLoad(std::string_view name) {
    return Resources::HasScene(name);
}

void Stage::Load(const std::string& name, LoadMode mode) {
    // Skips the waiting round: at 0.9 the request can run in the next RunRequests, where one at 0
    // would only be raised to 0.9.
    if (const auto operation = LoadAsync(name, mode)) operation->progress = ReadyProgress;
}

std::shared_ptr<AsyncOperation> Stage::LoadAsync(const std::string& name, LoadMode mode) {
    if (!CanLoad(name)) {
        Log::Error("There is no scene \"{}\"", name);
        return nullptr;
    }
    const Request& request = scenes->requests.emplace_back(Request{name, mode});
    if (mode == LoadMode::Additive) request.operation->progress = ReadyProgress;
    return request.operation;
}

std::shared_ptr<AsyncOperation> Stage::UnloadAsync(const std::string& name) {
    auto& requests = scenes->requests;
    // A queued load counts as well, because requests run in order and its scene will exist when
    // the unload's turn comes.
    const bool isComing = std::any_of(requests.begin(), requests.end(), [&](auto& r) { return r.scene == name; });
    if (!FindScene(name) && !isComing) return nullptr;
    const Request& request = requests.emplace_back(Request{name});
    request.operation->progress = ReadyProgress;
    return request.operation;
}

void Stage::RunRequests() {
    scenes->unloaded.clear();
    auto& requests = scenes->requests;
    // The count is taken once, so requests that callbacks add during this round wait for the next.
    for (auto due = requests.size(); due > 0; --due) {
        AsyncOperation& operation = *requests.front().operation;
        // The exchange comes first, so a held request still shows 0.9. Returning instead of
        // skipping keeps the order: one request that is not ready holds up all those behind it.
        if (std::exchange(operation.progress, ReadyProgress) < ReadyProgress || !operation.allowActivation) return;
        // Taken off the queue before any callback can add to it; the moved request keeps
        // `operation` alive until the end of the pass.
        const Request request = std::move(requests.front());
        requests.pop_front();
        if (request.mode) {
            LoadNow(request.scene, *request.mode, false);
        } else {
            UnloadNow(FindScene(request.scene));
        }
        // Set before the event, so that handlers see a finished operation.
        operation.progress = 1;
        operation.isDone = true;
        Guarded([&] { operation.Completed(operation); });
    }
}

void Stage::LoadNow(const std::string& name, LoadMode mode, bool isFirst) {
    const Data file = Resources::LoadScene(name);
    const Ref<Scene> previous = scenes->active;
    // Listed before the new scene is made, so that a single load does not unload the scene it is
    // building.
    const auto old = Loaded();
    const Ref<Scene> scene = CreateScene(name);
    // While this is false, UnloadNow does not make the new scene active when the old active one
    // goes, which would raise ActiveSceneChanged too early.
    scene->_loaded = false;
    if (mode == LoadMode::Single) {
        for (const auto& each : old) {
            if (each != Persistent()) UnloadNow(each);
        }
        scenes->active = scene;
        Time::MarkSceneLoad();
    }

    Trace::Emit("scene", name, mode == LoadMode::Single ? "single" : "additive");
    BuildScene(file, *scene);
    // Must come before Refresh, since objects in a scene that is not loaded do not wake.
    scene->_loaded = true;
    Lifecycle::Refresh(scene->Roots());

    Guarded([&] { SceneLoaded(scene, mode); });
    if (mode == LoadMode::Additive) return;
    Guarded([&] { ActiveSceneChanged(previous, scene); });
    if (!isFirst) Guarded([&] { LevelLoaded(name); });
}

void Stage::UnloadNow(Ref<Scene> scene) {
    if (!scene) return;
    // What the last callbacks create in the scene never wakes, and goes in the next round.
    scene->_loaded = false;
    while (!scene->_roots.empty()) Lifecycle::Destroy(scene->Roots());

    auto& loaded = scenes->loaded;
    const auto place = std::find_if(loaded.begin(), loaded.end(), [&](auto& s) { return s.get() == scene.Get(); });
    // Moved to `unloaded`, not freed: the scene must outlive its destroyed objects until
    // RunRequests clears that list.
    scenes->unloaded.push_back(std::move(*place));
    loaded.erase(place);
    scene->Expire();
    // The last loaded scene takes over from an active one. With persistent, A and B loaded,
    // unloading an active B makes A active; unloading A then leaves no successor, and Active() has
    // to choose.
    if (scenes->active == scene && loaded.size() > 1 && loaded.back()->_loaded) SetActive(*loaded.back());
}

void Stage::UnloadAll() {
    // Clearing every flag first keeps objects made by the last callbacks asleep, whichever scene
    // they land in.
    for (const auto& scene : Loaded()) scene->_loaded = false;
    // With the persistent scene active, the unloads below raise no ActiveSceneChanged, and
    // Active() has no need to create a scene while the loop is emptying the list.
    scenes->active = Persistent();
    while (scenes->loaded.size() > 1) UnloadNow(*scenes->loaded.back());
    for (Scene* scene : {Persistent().Get(), &Lifecycle::Templates()}) {
        while (!scene->_roots.empty()) Lifecycle::Destroy(scene->Roots());
    }
    Lifecycle::EndFrame();
}

Ref<Scene> Stage::CreateScene(std::string name) {
    // Makes sure that the persistent scene holds the first slot before another is added.
    Persistent();
    Scene& scene = *scenes->loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
    scene._loaded = true;
    return scene;
}

Ref<Scene> Stage::Active() {
    // The fallback is the last loaded scene or a new unnamed one, so new objects do not land in
    // the persistent scene by default.
    if (!scenes->active) scenes->active = scenes->loaded.size() > 1 ? *scenes->loaded.back() : CreateScene({});
    return scenes->active;
}

void Stage::SetActive(Ref<Scene> scene) {
    if (!scene || scene == scenes->active) return;
    const Ref<Scene> previous = std::exchange(scenes->active, scene);
    Guarded([&] { ActiveSceneChanged(previous, scene); });
}

Ref<Scene> Stage::FindScene(std::string_view name) {
    for (const auto& scene : scenes->loaded) {
        if (scene->_name == name) return *scene;
    }
    return {};
}

Ref<Scene> Stage::Persistent() {
    if (scenes->loaded.empty()) scenes->loaded.emplace_back(std::make_unique<Scene>("(persistent)"))->_loaded = true;
    return *scenes->loaded.front();
}

// A copy of the list, so callers may load or unload while they go through it.
std::vector<Ref<Scene>> Stage::Loaded() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : scenes->loaded) all.emplace_back(*scene);
    return all;
}

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Lifecycle::CreateAsleep(std::move(name), *Stage::Active(), parent.Get());
    Lifecycle::Refresh({object});
    return object;
}

std::vector<Ref<SceneObject>> AllObjects(bool includeInactive) {
    std::vector<Ref<SceneObject>> all;
    for (const auto& scene : Stage::Loaded()) {
        for (const auto& root : scene->Roots()) {
            if (!includeInactive && !root->IsActive()) continue;
            const auto tree = root->Subtree(includeInactive);
            all.insert(all.end(), tree.begin(), tree.end());
        }
    }
    return all;
}

Ref<SceneObject> Find(std::string_view name) {
    const auto slash = name.find('/');
    for (const auto& object : AllObjects()) {
        // For "a/b/c" this compares with "a" and passes "b/c" to ChildAt. An "a" without an active
        // match below it does not end the search; the next "a" is tried.
        if (object->name != name.substr(0, slash)) continue;
        const auto found = slash == std::string_view::npos ? object : object->ChildAt(name.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return {};
}

std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag) {
    auto objects = AllObjects();
    std::erase_if(objects, [&](const auto& object) { return object->tag != tag; });
    return objects;
}

}  // namespace engine
