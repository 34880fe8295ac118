// The menu and the map. The child watches the cut-scenes to their end.
#include "dayflow/map/flight_map_item.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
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

Routine SwipeTo(Ref<SceneObject> place) {
    const Vec2 middle = Screen::Size() / 2;
    for (int swipes = 0; swipes < 8 && !IsInSight(place, 0.15f); ++swipes) {
        const Vec2 reach = (ScreenPointOf(place) - middle).Normalized() * middle.y * 0.6f;
        co_await Drag(middle + reach, middle - reach, 0.4f);
    }
}

Routine PlayMap() {
    co_await RealSeconds(PanSeconds);
    Ref<SceneObject> place = WavingPlace();
    if (GameSettings::DayCount().Value() > 1 && !std::exchange(*hasFlown, true)) place = *FlightMapItem::instance;
    co_await SwipeTo(place);
    co_await Tap(place);
}

}  // namespace

void TeachDay(Lessons& lessons) {
    lessons["MainMenu"] = PlayMenu;
    lessons["GameMap"] = PlayMap;
}

}  // namespace playtest
