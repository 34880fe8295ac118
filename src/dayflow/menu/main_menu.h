// The main menu: its greeting, and those of its buttons that the day flow answers.
#pragma once

#include "dayflow/flow/scene_controller.h"
#include "framework/state/game_enums.h"

/// Tavi waves, and the camera glides in to her.
class MainMenuScene final : public SceneController {
public:
    MainMenuScene() : SceneController(KUZ::Scenes::MainMenu) {}

    Routine RunScenario() override;

private:
    Ref<Torvane::Hero> _tavi;
};

/// Makes the button on its object start the day.
class PlayButton final : public Component {
    void OnCreate() override;
};

/// Shows its marks while its age is the stored one.
class ChosenAgeMarks final : public Component {
public:
    static void Describe(Schema& schema);

    AgeCategory age = AgeCategory::TWO_PLUS;
    std::vector<Ref<SceneObject>> marks;

private:
    // Choosing an age raises no event.
    void Update() override;
};
