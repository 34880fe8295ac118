/*
 * Watches how far the walker is from each target and starts a looping finger on those that come
 * near. Each finger stays stored beside its target, which both marks the target as done and lets
 * Check hide whichever fingers are still playing at the first touch.
 */
#include "dayflow/shelves/finger_helper.h"

#include "engine/input/input.h"
#include "services/tutorial/finger_tutorial.h"

namespace Torvane {

void FindParcelsType1_FingerHelper::Describe(Schema& schema) {
    schema.Field("mainObject", &FindParcelsType1_FingerHelper::mainObject);
    schema.Field("distanceToShow", &FindParcelsType1_FingerHelper::distanceToShow);
    schema.Field("delay", &FindParcelsType1_FingerHelper::delay);
    schema.Method("AddTarget", &FindParcelsType1_FingerHelper::AddTarget);
}

void FindParcelsType1_FingerHelper::Update() {
    if (delay > 0) {
        delay -= Time::Delta();
        return;
    }
    for (auto& [target, finger] : list_Targets) {
        const Vec2 ahead = (target->Position() - mainObject->Position()).XY();
        // Distance is measured in both directions: with a limit of 3, a target 2 ahead and 2 up is
        // near enough at about 2.8.
        if (finger || ahead.x <= 0 || ahead.Length() >= distanceToShow) continue;
        finger = KUZ_Tutorials::FingerTutorial::Create(Tap(target, false).SetLoops(-1));
        finger->SetLoops(1000).OnUpdate({this, &FindParcelsType1_FingerHelper::Check}).Play();
    }
}

void FindParcelsType1_FingerHelper::Check() {
    if (Input::TouchCount() == 0) return;
    for (const auto& [target, finger] : list_Targets) {
        if (finger && finger->IsPlaying()) finger->Hide();
    }
}

}  // namespace Torvane
