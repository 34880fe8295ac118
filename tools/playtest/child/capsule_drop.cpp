/*
 * Plays the capsule drop in two stages: the finger circles the dial until it goes inactive, then
 * buttons keep the capsule near the middle until it lands.
 */
#include "delivery/capsule/capsule.h"
#include "delivery/capsule/controls.h"
#include "playtest/child/child.h"

namespace playtest {
namespace {

using namespace Minigame1_3;

constexpr float FingerRadius = 1.3f;
constexpr float DegreesPerFrame = 5;
/// How far the capsule strays before the child pushes it back.
constexpr float Tolerance = 1.2f;

Routine WindUp(Ref<SceneObject> dial) {
    const auto pointAt = [dial](float angle) {
        return ScreenPointOf(dial->Position() + Quat::AboutZ(angle) * Vec3(FingerRadius, 0));
    };
    float angle = 45;
    Press(pointAt(angle));
    while (dial->IsActive()) {
        co_await NextFrame();
        // At 45, 40, 35 and so on, a full turn takes 72 frames.
        Move(pointAt(angle -= DegreesPerFrame));
    }
    Release();
}

Routine Steer(Ref<Capsule> capsule) {
    while (!*Capsule::isLanging) {
        // At x = 1.5 the capsule is beyond 1.2, so the left button is held for 0.7 seconds; within
        // the tolerance nothing is pressed.
        if (const float x = capsule->GetPosition().x; std::abs(x) > Tolerance) {
            Press(ScreenPointOf(Find(x > 0 ? "LeftButton" : "RightButton")));
            co_await RealSeconds(0.7f);
            Release();
        }
        co_await RealSeconds(0.2f);
    }
}

Routine DropCapsule() {
    co_await RealSeconds(2);
    co_await WindUp(*ObjectRotateManager::Instance);
    co_await Steer(*Capsule::Instance);
}

}  // namespace

void TeachCapsuleDrop(Lessons& lessons) {
    lessons["QuadcopterDelivery3House_2"] = DropCapsule;
}

}  // namespace playtest
