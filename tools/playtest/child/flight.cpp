// The rocket flight. The child goes for the coins, and minds no planets.
#include "playtest/child/child.h"
#include "space/flight/obstacles.h"
#include "space/flight/rocket.h"

namespace playtest {
namespace {

/// Across, where the lowest coin that is still ahead of the rocket falls.
std::optional<float> NextCoinX(Vec3 rocket) {
    std::optional<Vec3> next;
    for (const Ref<SceneObject> coin : FindComponents<Coin>()) {
        const Vec3 place = coin->Position();
        if (place.y > rocket.y && IsInSight(coin) && (!next || place.y < next->y)) next = place;
    }
    return next ? std::optional(next->x) : std::nullopt;
}

Routine PlayFlight() {
    co_await Until([] { return bool(FindComponent<FlightObstacle>()); });
    const auto rocket = (*RocketController::Instance)->rocket;
    Press(ScreenPointOf(rocket));
    for (;;) {
        co_await RealSeconds(0.1f);
        const Vec3 here = rocket->Position();
        if (const auto x = NextCoinX(here)) co_await MoveTo(ScreenPointOf(here.WithX(*x)), 0.2f);
    }
}

}  // namespace

void TeachFlight(Lessons& lessons) {
    lessons["Flight"] = PlayFlight;
}

}  // namespace playtest
