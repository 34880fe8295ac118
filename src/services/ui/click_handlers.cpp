/*
 * Ties buttons to their actions: the base finds the button on its own object and subscribes, and
 * subclasses decide what a click does. The pause buttons only pass the request on to PauseManager.
 */
#include "services/ui/click_handlers.h"

#include "engine/animation/animator.h"
#include "services/ui/pause_manager.h"
#include "services/ui/screen_layout.h"

namespace KUZ {

void ButtonClickHandler::Describe(Schema& schema) {
    schema.Field("center_pivot", &ButtonClickHandler::center_pivot);
}

void ButtonClickHandler::OnCreate() {
    rect = Owner().GetOrAdd<Element>();
    button = Get<Button>();
    button->onClick += {this, &ButtonClickHandler::OnButtonClick};
    if (const auto animator = Get<Animator>()) animator->realTime = true;
    if (center_pivot) RectUtils::CenterPivot(rect);
}

void PauseButton::Describe(Schema& schema) {
    // The base's fields have to be described here too, or center_pivot would be missing from this
    // component's schema.
    ButtonClickHandler::Describe(schema);
    schema.Field("pause", &PauseButton::pause);
}

void PauseButton::OnButtonClick() {
    PauseManager::SetPause(pause);
}

void PauseToggleButton::OnButtonClick() {
    PauseManager::TogglePause();
}

}  // namespace KUZ
