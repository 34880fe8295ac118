// The menu and the map. The child watches the cut-scenes to their end.
#include "dayflow/map/flight_map_item.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/animation/animator.h"
#include "framework/state/game_settings.h"
#include "playtest/child/child.h"

namespace playtest {
namespace {

/// Until the map's camera has come to rest.
constexpr float PanSeconds = 2.3f;

RunState<bool> hasFlown;

Routine PlayMenu() {
    co_await RealSeconds(1.5f);
    co_await Tap(Find("Play"));
}

Ref<SceneObject> WavingPlace() {
    for (const auto& animator : FindComponents<Animator>()) {
        if (animator->CurrentState().name == "ArrowWaving") return animator->Owner().Parent();
    }
    return {};
}

Routine PlayMap() {
    co_await RealSeconds(PanSeconds);
    if (GameSettings::DayCount().Value() > 1 && !*hasFlown) {
        const Ref<SceneObject> rocket = *FlightMapItem::instance;
        // Out of sight, the rocket is still reached on its own day, by waiting.
        *hasFlown = IsInSight(rocket, 0.2f) || GameMapScene::IsRocketDay();
        if (IsInSight(rocket, 0.2f)) co_await Tap(rocket);
        if (*hasFlown) co_return;
    }
    co_await Tap(WavingPlace());
}

}  // namespace

void TeachDay(Lessons& lessons) {
    lessons["MainMenu"] = PlayMenu;
    lessons["GameMap"] = PlayMap;
}

}  // namespace playtest
