/*
 * Adds the component types of the planet map, the level saves, the three games and the dress-up to
 * the registry, one call for each group.
 */
#include "space/levels/register.h"

#include "engine/scene/registry.h"
#include "space/dress_up/dress_up_game.h"
#include "space/levels/dot_picture.h"
#include "space/levels/dot_scene.h"
#include "space/levels/jigsaw_picture.h"
#include "space/levels/jigsaw_scene.h"
#include "space/levels/level_saves_controller.h"
#include "space/levels/map_controller.h"
#include "space/levels/pop_up_task_menu.h"
#include "space/levels/tube_puzzle_controller.h"

void RegisterLevels(Registry& registry) {
    registry.Add<MapController, MapScroll, LevelButton, DottedLineRenderer, PopUpTaskMenu, PlayLevelButton>();
    registry.Add<LevelSavesController, LoadNextLevel>();
    // Tube has no include of its own here; it comes in through tube_puzzle_controller.h.
    registry.Add<TubePuzzleController, Tube>();
    registry.Add<PuzzleSceneController, PuzzleController, PuzzleItemController, CompletePuzzle>();
    registry.Add<EncircleSceneController, EnCircleController, EnCirclePoint>();
    registry.Add<DressUpGame, EntityController, EntityPlayer, Entity>();
}
