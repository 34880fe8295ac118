// What the three games of the planet map share: their level, their planet, and the way on when they are won.
#pragma once

#include "engine/script.h"
#include "space/levels/level_record.h"

namespace KUZ::SceneManagement {
class GoToSceneButton;
}

/// Beside the `GoToSceneButton` that leads to the next level. It hides itself on the last.
class LoadNextLevel final : public Component {
public:
    /// Tells it which level is being played.
    void Prepare(int levelNumber);
    /// Chooses the next level, if there is one, and points the button at its game.
    void Load();

private:
    Ref<KUZ::SceneManagement::GoToSceneButton> gotoScene;
    bool isToload = false;
    int _levelNumber = 0;
};

class LevelGame : public Component {
public:
    static void Describe(Schema& schema);
    /// The template whose children are the level buttons.
    static constexpr std::string_view LevelsTemplate = "Space/Levels";

    bool IsWon() const { return _isWon; }

    LevelRecord profile;

protected:
    /// Takes the chosen level. A scene that was opened directly plays the first level of its game.
    void LoadProfile(LevelRecord::GameTypes game);
    /// Only the one landscape is made, as each is large.
    void LoadBG() const;
    /// Records the level as complete and prepares the next. False when that has been done already.
    bool RecordWin();
    void ShowFinalMenu();

    /// The template of that name, or an empty handle.
    static Ref<SceneObject> Named(const std::vector<Ref<SceneObject>>& templates, std::string_view name);

private:
    std::vector<Ref<SceneObject>> PlanetBGList;
    Ref<SceneObject> finalMenu;
    Ref<SceneObject> menuButton;
    Ref<LoadNextLevel> levelLoader;
    bool _isWon = false;
};
