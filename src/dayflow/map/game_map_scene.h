#pragma once

#include "dayflow/flow/scene_controller.h"

namespace Torvane {
class HelpByTimeIfUserDontDoRightAction;
}

/// The town map. It offers every task that the day plan has reached, points at the next one, and starts that by itself
/// when the child does nothing.
class GameMapScene final : public SceneController {
public:
    GameMapScene() : SceneController(KUZ::Scenes::GameMap) {}

    /// The end of every task: advances the day plan and leaves for the cut-scene that moves the clock on. Once the
    /// scene is being left it does nothing, so a task needs no guard of its own against ending twice.
    static void TransitHereAfterEndOfTask();
    static void TransitHereAfterEndOfTask(bool needLoadCutScenes);
    /// Whether the task of this visit has been ended, or its scene is being left.
    static bool HasTaskEnded();
    static void GenerateNewTasksLists();
    /// Whether the map, left alone, starts the rocket instead of the next task.
    static bool IsRocketDay();

    void OnFirstLaunch() override;
    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

    void SetLevelAllow(KUZ::Scenes scene, bool allow);
    void OnSelectedLoadScene(KUZ::Scenes scene);

private:
    void Update() override;
    void UnlockReachedLevels();
    void StartNextTaskByItself();

    float _autoTransitTime = 5;
    Ref<Sprite> _backgroungOfCamera;
    Ref<Camera> _camera;
    std::map<KUZ::Scenes, Ref<SceneObject>> _sceneAndMapItems;
    bool _taskStarted = false;
    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> _helpByTimeIfUserDontTakeRightStuff;
};
