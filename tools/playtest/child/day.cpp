// The menu and the map. The child watches the cut-scenes to their end.
#include "dayflow/map/flight_map_item.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "framework/state/game_settings.h"
#include "playtest/child/child.h"

namespace playtest {
namespace {

/// Until the map's camera has come to rest.
constexpr float PanSeconds = 2.3f;

constexpr int DaysInAPlan = 4;

RunState<bool> hasSeenMap;
RunState<bool> hasFlown;

/// Once a run. A flight takes the place of the plan's next task, so a child who began on day 1 first sees them all.
bool WantsRocket() {
    const int day = GameSettings::DayCount().Value();
    const bool isFirstVisit = !std::exchange(*hasSeenMap, true);
    return day > (isFirstVisit ? 1 : DaysInAPlan) && !std::exchange(*hasFlown, true);
}

Routine PlayMenu() {
    for (;;) {
        co_await RealSeconds(1.5f);
        // Someone may have left the quit question or the settings open.
        for (const char* name : {"cancel_button", "close", "Play"}) {
            const auto button = Find(name);
            if (!IsInSight(button)) continue;
            co_await Tap(button);
            break;
        }
    }
}

Ref<SceneObject> WavingPlace() {
    for (const auto& animator : FindComponents<Animator>()) {
        if (animator->CurrentState().name == "ArrowWaving") return animator->Owner().Parent();
    }
    return {};
}

/// Pulls the map by a spot where no place would take the touch for a tap.
Routine DragIntoSight(Ref<SceneObject> place) {
    const Vec2 middle = Screen::Size() / 2;
    for (int tries = 0; tries < 40 && !IsInSight(place, 0.2f); ++tries) {
        const Vec2 grip =
            middle + Vec2(std::cos(static_cast<float>(tries) * 2.4f), std::sin(static_cast<float>(tries) * 2.4f)) *
                         (middle.y * 0.5f);
        if (Physics::FirstAt(Camera::Main()->ScreenToWorld(grip).XY())) continue;
        co_await Drag(grip, grip + (middle - ScreenPointOf(place)).Normalized() * (middle.y * 0.45f), 0.3f);
    }
}

Routine PlayMap() {
    co_await RealSeconds(PanSeconds);
    const Ref<SceneObject> place = WantsRocket() ? *FlightMapItem::instance : WavingPlace();
    if (!IsInSight(place, 0.1f)) co_await DragIntoSight(place);
    co_await Tap(place);
}

}  // namespace

void TeachDay(Lessons& lessons) {
    lessons["MainMenu"] = PlayMenu;
    lessons["GameMap"] = PlayMap;
}

}  // namespace playtest
