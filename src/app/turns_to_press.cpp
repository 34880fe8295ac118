/*
 * On a press, turns its owner by comparing screen x: 180 degrees when the press is further left,
 * otherwise 0.
 */
#include "app/turns_to_press.h"

#include "engine/input/input.h"

namespace app {

void TurnsToPress::Update() {
    if (!Input::PointerPressed()) return;
    const bool isBehind = Input::PointerPosition().x < Camera::Main()->WorldToScreen(Owner().Position()).x;
    Owner().SetEulerAngles({0, isBehind ? 180.0f : 0.0f, 0});
}

}  // namespace app
