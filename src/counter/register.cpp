#include "counter/register.h"

#include "counter/shared/drag_game.h"
#include "counter/shared/keypad.h"
#include "counter/shared/panel_align.h"
#include "counter/shared/player_controller.h"
#include "counter/shared/sub_scene.h"
#include "engine/scene/registry.h"

void RegisterCounter(engine::Registry& registry) {
    registry.Add<DragGame, DragGame_Child, DragGame_Parent, PanelAlign, PlayerController>();
    registry.Add<TerminalButton, TerminalButtonHelper, SubSceneRoot>();
}
