// The four short films that move the day on between tasks.
#pragma once

#include "dayflow/flow/scene_controller.h"

namespace engine {
class Animator;
}
class CalendarUI;
class TimeOfDayChanger;

/// Once the child has skipped any cut-scene, all of them run fast and without narration, for good.
class CutScene : public SceneController {
public:
    /// Sets time back to its usual pace, however the scene is left.
    void ReleaseScene() override;

protected:
    using SceneController::SceneController;

    /// Speeds time up for a child who has skipped before, and tells whether it did.
    static bool HurryIfSkipping();
};

/// A cut-scene with the van and a skip button.
class VanCutScene : public CutScene {
public:
    void PrepareSceneToScenario() override;
    void ReleaseScene() override;
    void SkipScene();

protected:
    VanCutScene(KUZ::Scenes scene, KUZ::Scenes afterSkip) : CutScene(scene), _afterSkip(afterSkip) {}

    Ref<SceneObject> _car;
    Ref<SceneObject> _carLight;
    Ref<Animator> _carAnim;
    Ref<Camera> _camera;

private:
    KUZ::Scenes _afterSkip;
};

/// Night turns to morning, the post house wakes, and the van sets off.
class CutScene1Scene final : public VanCutScene {
public:
    CutScene1Scene() : VanCutScene(KUZ::Scenes::CutScene1_MorningAwake, KUZ::Scenes::GameMap) {}

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

private:
    void Crow();

    Ref<Animator> _postHouseAnim;
    Ref<TimeOfDayChanger> _timeOfDayChanger;
    bool _firstLaunch = true;
};

/// Tavi drives up and walks in, on the first morning of a run.
class CutScene2Scene final : public VanCutScene {
public:
    CutScene2Scene() : VanCutScene(KUZ::Scenes::CutScene2_MorningCameToWork, KUZ::Scenes::GameMap) {}

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

private:
    Ref<Torvane::Hero> _tavi;
};

/// The clock moves on by one step, and at night the calendar too.
class CutScene3Scene final : public CutScene {
public:
    CutScene3Scene() : CutScene(KUZ::Scenes::CutScene3_TimeOfDay) {}

    void PrepareSceneToScenario() override;
    Routine RunScenario() override;
    void ReleaseScene() override;

private:
    Routine PassTime();
    Routine PlayNightSounds();
    Routine BeginNewDay();
    void TearPageOff();

    Ref<TimeOfDayChanger> _timeOfDayChanger;
    Ref<CalendarUI> _calendar;
};

/// The van drives home at dusk.
class CutScene4Scene final : public VanCutScene {
public:
    CutScene4Scene() : VanCutScene(KUZ::Scenes::CutScene4_EveningGoHome, KUZ::Scenes::CutScene3_TimeOfDay) {}

    Routine RunScenario() override;
};
