#pragma once

#include <map>

#include "engine/script.h"
#include "framework/characters/hero_type.h"
#include "services/scenes/scenes.h"

namespace Torvane {
class Hero;
}

/// The script of one scene. Add a subclass to the `Registry`, and `ScenesFSM` runs it whenever its scene loads.
/// It belongs to no scene and lives for the whole run, so every preparation must reset what the scenario relies on.
class SceneController : public Component {
public:
    const KUZ::Scenes NameOfScene;
    std::map<Torvane::HeroType, Ref<Torvane::Hero>> HeroesOnScene;

    /// Once a run, before the first preparation.
    virtual void OnFirstLaunch() {}
    /// Finds the heroes. Overrides call it first.
    virtual void PrepareSceneToScenario();
    virtual Routine RunScenario() = 0;
    /// Stops the controller's routines. Overrides also stop their loops and unhook their buttons.
    virtual void ReleaseScene() { StopAllRoutines(); }
    /// `EmptySceneMode` loads nothing, and shows an end notice.
    virtual void LoadNextScene(KUZ::Scenes next);

protected:
    explicit SceneController(KUZ::Scenes scene) : NameOfScene(scene) {}
};

/// For the scenes that are run by their own components.
class EmptySceneController final : public SceneController {
public:
    EmptySceneController() : SceneController(KUZ::Scenes::EmptySceneMode) {}

    Routine RunScenario() override { co_return; }
};
