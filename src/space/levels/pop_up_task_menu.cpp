/*
 * Shows one card for whichever level button was clicked last. A click runs InitMenu, which
 * remembers the button, lets InitTask choose the level and fill in the picture and play button,
 * has SetPivot place the card, and ends in ShovMenu. From then on LateUpdate keeps card and line
 * on the button until HideMenu clears `isShown`.
 */
#include "space/levels/pop_up_task_menu.h"

#include "engine/animation/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "services/audio/audio_controller.h"
#include "services/scenes/scene_buttons.h"
#include "services/ui/get_screen.h"

using KUZ::GetScreen;

void PopUpTaskMenu::Describe(Schema& schema) {
    schema.Field("line", &PopUpTaskMenu::line);
    schema.Field("playButton", &PopUpTaskMenu::playButton);
    schema.Field("taskImage", &PopUpTaskMenu::taskImage);
    schema.Field("tubesTasks", &PopUpTaskMenu::tubesTasks);
    schema.Field("electricsTasks", &PopUpTaskMenu::electricsTasks);
    schema.Field("puzzleTasks", &PopUpTaskMenu::puzzleTasks);
    schema.Field("encircleTasks", &PopUpTaskMenu::encircleTasks);
    schema.Field("association", &PopUpTaskMenu::association);
}

void PopUpTaskMenu::OnEnable() {
    thisRectTransform = Get<Element>();
    // Zero scale hides the card while it stays active, so it still hears the clicks that open it.
    Owner().SetLocalScale({});
    LevelButton::OnLevelButtonClick += {this, &PopUpTaskMenu::InitMenu};
}

void PopUpTaskMenu::OnDisable() {
    LevelButton::OnLevelButtonClick -= {this, &PopUpTaskMenu::InitMenu};
}

// The card stays with its planet while the map scrolls.
void PopUpTaskMenu::LateUpdate() {
    // `currButton` is unset until the first click, so nothing below may run before the card is
    // shown.
    if (!isShown) return;
    Owner().SetPositionXY(currButton->Owner().Position().XY());
    SetLineRenderer();
}

void PopUpTaskMenu::InitMenu(Ref<LevelButton> button) {
    // A second click on the same planet closes the card; a click on another moves it there without
    // closing it first.
    if (isShown && button == currButton) {
        HideMenu(true);
        return;
    }
    currButton = button;
    gameType = button->level.gameType;
    InitTask();
    SetPivot();
    ShovMenu();
}

void PopUpTaskMenu::InitTask() {
    using enum LevelButton::GameTypes;
    const LevelRecord& level = currButton->level;
    switch (gameType) {
        case Puzzle: taskImage->picture = puzzleTasks; break;
        case Associations: taskImage->picture = association; break;
        case Tubes:
            taskImage->picture = level.tubeType == LevelButton::TubeTypes::Petrol ? tubesTasks : electricsTasks;
            break;
        case Encircle: taskImage->picture = encircleTasks; break;
        case AlienAttack: break;
    }
    level.Choose();
    // Every level's button leads to its own game. Were only the level where the player stands pointed there, any other
    // would open the game of the last level played, with its own picture in the pop-up, and on a first visit none
    // would open at all.
    playButton->safeTarget = LevelRecord::SceneOf(gameType);
    // With no scene to go to, the play button is hidden.
    playButton->Owner().SetActive(!playButton->safeTarget.empty());
}

// Pivot 0 is the bottom or left edge, 1 the top or right. With the screen from -5 to 5 and a
// planet at y = 2, there is 3 above and 7 below, so y becomes 1 and the card hangs down. Within 1
// unit of x = 0 it is centred sideways.
void PopUpTaskMenu::SetPivot() {
    const Vec2 at = currButton->Owner().Position().XY();
    Vec2 pivot(0, std::abs(GetScreen::top() - at.y) >= std::abs(at.y - GetScreen::bottom()) ? 0 : 1);
    if (std::abs(at.x) <= 1) {
        pivot.x = 0.5f;
    } else if (std::abs(GetScreen::right() - at.x) < std::abs(at.x - GetScreen::left())) {
        pivot.x = 1;
    }
    thisRectTransform->pivot = pivot;
    Owner().SetPositionXY(at);
}

void PopUpTaskMenu::ShovMenu() {
    // Must come first: it drops any running tween, sets the scale to zero for the card to grow
    // from, and clears the line and `isShown`, both of which are set again below.
    HideMenu(false);
    SetLineRenderer();
    Tween::ScaleTo(Owner(), 1, 0.2f).SetEase(Ease::OutBack);
    isShown = true;
    AudioController::PlaySound("PopUpMenuShowHide");
}

void PopUpTaskMenu::HideMenu(bool isElapsed) {
    Tween::KillAll(Owner());
    if (isElapsed) {
        // The line stays until the card has shrunk away. `isShown` turns false at once, though, so
        // a click in the meantime opens the card again.
        Tween::ScaleTo(Owner(), 0, 0.1f).SetEase(Ease::InBack).OnComplete({this, [this] { line->points.clear(); }});
    } else {
        Owner().SetLocalScale({});
        line->points.clear();
    }
    AudioController::PlaySound("PopUpMenuShowHide");
    isShown = false;
}

void PopUpTaskMenu::SetLineRenderer() {
    line->points = {Owner().Position().WithZ(-5), currButton->Owner().Position().WithZ(-5)};
}
