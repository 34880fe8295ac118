/*
 * Keeps the schema entries of the copter components together with their behaviour: a sign shown
 * four seconds after the start, and a selector that copies templates on a key press.
 */
#include "delivery/helpers/copter_props.h"

#include "engine/application.h"
#include "engine/input/input.h"

void Quadcopter::Describe(Schema& schema) {
    schema.Field("number", &Quadcopter::number);
}

Routine QuadcopterDelivery3_CanvasNumber::ShowLater() {
    co_await Seconds(4);
    anim->SetBool("show", true);
}

void QuadcopterSelector::Describe(Schema& schema) {
    schema.Field("curWeapon", &QuadcopterSelector::curWeapon);
    schema.Field("currentWeapon", &QuadcopterSelector::currentWeapon);
    schema.Field("copters", &QuadcopterSelector::copters);
    schema.Field("points", &QuadcopterSelector::points);
    schema.Field("dir", &QuadcopterSelector::dir);
    schema.Method("Right", &QuadcopterSelector::Right);
}

void QuadcopterSelector::Update() {
    if (Input::KeyPressed(Key::Right)) Right();
}

void QuadcopterSelector::Right() {
    if (changeRight || copters.empty()) return;
    // Zero is replaced by the list's size before the step down, so the index wraps to the end:
    // with three copters the choices run 2, 1, 0, 2.
    counter = (counter == 0 ? static_cast<int>(copters.size()) : counter) - 1;
    changeLeft = true;
    currentCopter = nextCopter = Instantiate(copters.at(counter));
    Prefs().SetInt("CurrentCopter", counter);
}
