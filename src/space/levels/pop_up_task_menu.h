// The card that opens beside a chosen planet, with a picture of its task and a play button.
#pragma once

#include "space/levels/level_button.h"

namespace engine {
class Element;
class Image;
}  // namespace engine
namespace KUZ::SceneManagement {
class GoToSceneButton;
}

class PopUpTaskMenu final : public Component {
public:
    static void Describe(Schema& schema);

    /// Opens the card for that level, or closes it if it is open there.
    void InitMenu(Ref<LevelButton> button);
    void InitTask();
    /// Makes the card open towards the middle of the screen.
    void SetPivot();
    void ShovMenu();
    void HideMenu(bool isElapsed);
    void SetLineRenderer();

    Ref<LineRenderer> line;
    Ref<KUZ::SceneManagement::GoToSceneButton> playButton;
    bool isShown = false;
    Ref<LevelButton> currButton;
    std::map<LevelButton::GameTypes, Picture> TaskImages;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<Element> thisRectTransform;
    LevelButton::GameTypes gameType = LevelButton::GameTypes::Puzzle;
    Ref<Image> taskImage;
    Picture tubesTasks, electricsTasks, puzzleTasks, encircleTasks, association;
};

/// Marks the card's play button.
class PlayLevelButton final : public Component {};
