/*
 * Runs one controller per scene. When a scene has loaded, LevelWasLoaded releases the controller
 * that is still running, picks the one for the new scene, prepares it and starts its scenario.
 * LoadScene releases the controller, announces the target and then asks the loader for it. Both
 * work on the static `machine`, whose two flags let a scene be left once and its controller be
 * released once, until the next load clears them.
 */
#include "dayflow/flow/scenes_fsm.h"

#include <set>

#include "dayflow/flow/screen_darker.h"
#include "extenders/extenders.h"
#include "framework/root/game_manager.h"
#include "services/scenes/scene_loader.h"

using KUZ::SceneLoader;
using KUZ::Scenes;

namespace {

struct Machine {
    Machine() {
        const auto host = CreateChild(GameManager::Instance(), "ScenesControllers");
        instance = host->Add<ScenesFSM>();
        for (const TypeInfo* type : Reflection::GetInheritorsTypes<SceneController>()) {
            const auto controller = host->Add(*type).As<SceneController>();
            // emplace keeps the first entry for a key, so a false `second` means that two
            // controllers claim one scene.
            if (!controllers.emplace(controller->NameOfScene, controller).second) {
                throw std::logic_error("Two controllers run the scene " + EnumName(controller->NameOfScene));
            }
        }
    }

    Ref<ScenesFSM> instance;
    std::map<Scenes, Ref<SceneController>> controllers;
    Ref<SceneController> current;
    std::set<Ref<SceneController>> launched;
    bool isLeaving = false;
    bool released = false;
};
RunState<Machine> machine;

}  // namespace

const std::map<Scenes, Ref<SceneController>>& ScenesFSM::ScenesControllers() {
    return machine->controllers;
}

Ref<SceneController> ScenesFSM::CurrentSceneController() {
    return machine->current;
}

void ScenesFSM::LevelWasLoaded(const std::string& sceneName) {
    // A scene left straight through the loader still has its controller running, on a scene that is gone.
    ForceStopScene();
    Scenes scene{};
    // A name that is no enum value and a scene without a controller both fall back to the empty
    // mode.
    if (!TryParceToEnum(sceneName, scene) || !machine->controllers.contains(scene)) scene = Scenes::EmptySceneMode;
    const Ref<SceneController> controller = machine->current = TryToGetValueUnChecked(machine->controllers, scene);
    machine->isLeaving = false;
    machine->released = false;

    // insert reports true only the first time a controller is seen, so OnFirstLaunch runs once for
    // each, before its first preparation.
    if (machine->launched.insert(controller).second) controller->OnFirstLaunch();
    controller->PrepareSceneToScenario();
    BeforeRunScenario(controller->NameOfScene);
    machine->instance->Start(ScreenDarker::RiseScreenCor(1));
    controller->Start(controller->RunScenario());
}

void ScenesFSM::LoadScene(Scenes scene) {
    if (IsLeavingScene()) return;
    // Set before the release, so that a LoadScene call made from ReleaseScene or from a
    // TransitToScene listener returns at once.
    machine->isLeaving = true;
    ForceStopScene();
    TransitToScene(scene);
    machine->instance->Start(machine->instance->SwitchWhenFree(scene));
}

// The loader refuses a request while it is still fading in, which would strand the child in a released scene.
Routine ScenesFSM::SwitchWhenFree(Scenes scene) {
    while (SceneLoader::IsLoadingLevel()) co_await NextFrame();
    SceneLoader::SwitchToScene(scene);
}

void ScenesFSM::ForceStopScene() {
    // The flag goes up before ReleaseScene runs, so a nested call does nothing.
    if (!machine->current || std::exchange(machine->released, true)) return;
    machine->current->ReleaseScene();
}

bool ScenesFSM::IsLeavingScene() {
    const std::string target = SceneLoader::GetTargetSceneName();
    // The second half catches a load that was asked of the loader directly, which does not set
    // isLeaving.
    return machine->isLeaving || (!SceneLoader::IsSceneActive(target) && Stage::CanLoad(target));
}

void DontDestroyOnScenesLoading::Describe(Schema& schema) {
    schema.Field("ScenesWhenNotDestroy", &DontDestroyOnScenesLoading::ScenesWhenNotDestroy);
}

void DontDestroyOnScenesLoading::OnCreate() {
    Stage::LevelLoaded += {this, [this](const std::string& name) { Guarded([&] { OnLevelLoaded(name); }); }};
}

void DontDestroyOnScenesLoading::OnLevelLoaded(const std::string& sceneName) {
    if (std::ranges::count(ScenesWhenNotDestroy, ToEnum<Scenes>(sceneName)) == 0) Owner().Destroy();
}
