// Which script runs in which scene.
#pragma once

#include "dayflow/flow/scene_controller.h"

/// Keeps one of each registered `SceneController`. It starts the right one when a scene has loaded, and releases it
/// when the scene is left.
class ScenesFSM final : public Component {
public:
    /// With the scene that comes next.
    static inline StaticEvent<KUZ::Scenes> TransitToScene;
    /// With the `NameOfScene` of the controller that has just been prepared.
    static inline StaticEvent<KUZ::Scenes> BeforeRunScenario;

    static const std::map<KUZ::Scenes, Ref<SceneController>>& ScenesControllers();
    /// It stays the old scene's until the new one has loaded.
    static Ref<SceneController> CurrentSceneController();

    static void LevelWasLoaded(const std::string& sceneName);
    /// Releases the controller and leaves. A scene is left once: later calls do nothing.
    static void LoadScene(KUZ::Scenes scene);
    /// Only releases the controller, for those who load a scene themselves. A scene's controller is released once.
    static void ForceStopScene();
    /// Whether another scene is on its way.
    static bool IsLeavingScene();

private:
    Routine SwitchWhenFree(KUZ::Scenes scene);
};

/// Destroys its object when a scene loads that is not on its list. It does not make the object outlive scenes.
class DontDestroyOnScenesLoading final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<KUZ::Scenes> ScenesWhenNotDestroy;

private:
    void OnCreate() override;
    void OnLevelLoaded(const std::string& sceneName);
};
