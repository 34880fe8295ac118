/*
 * Sets up the day flow in one call: it gives the game manager the handler for loaded scenes, then
 * adds the component types of menus, map, cut scenes and props to the registry. The parcel games
 * and waybills have a list of their own, which is added from here through RegisterParcels.
 */
#include "dayflow/register.h"

#include "dayflow/day_cycle/calendar_ui.h"
#include "dayflow/day_cycle/cut_scenes.h"
#include "dayflow/day_cycle/time_of_day_changer.h"
#include "dayflow/flow/canvas_ui_return.h"
#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/map/camera_observe.h"
#include "dayflow/map/flight_map_item.h"
#include "dayflow/map/game_map_scene.h"
#include "dayflow/menu/corner_buttons.h"
#include "dayflow/menu/main_menu.h"
#include "dayflow/parcels/register.h"
#include "dayflow/props/shop_props.h"
#include "dayflow/props/street_props.h"
#include "dayflow/shared/package.h"
#include "engine/scene/registry.h"
#include "framework/root/game_manager.h"

void RegisterDayFlow(engine::Registry& registry) {
    using namespace Torvane::ScenesManagment;
    // Only the function's address is handed over here; nothing is loaded by this call.
    Torvane::GameManager::SetSceneFlow(&ScenesFSM::LevelWasLoaded);
    registry.Add<EmptySceneController, DontDestroyOnScenesLoading, CanvasUIReturn>();
    // Covers the scenes under parcels, shelves, conveyor, falling, train and waybills, so their
    // types are not repeated below.
    Torvane::RegisterParcels(registry);
    registry.Add<GameMapScene, FlightMapItem, CameraObserve>();
    registry.Add<MainMenuScene, PlayButton, ChosenAgeMarks, Torvane::UI::CornerButtons>();
    registry.Add<CutScene1Scene, CutScene2Scene, CutScene3Scene, CutScene4Scene, TimeOfDayChanger, CalendarUI>();
    registry.Add<Package>();
    registry.Add<FoodStuff, BuyList, Money, PaymentScreen, TimerUi, FanElementCat, Spider, TrafficLight>();
}
