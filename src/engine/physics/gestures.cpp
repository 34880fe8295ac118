/*
 * Follows one touch from press to release, telling both the static events and the press listeners
 * of the picked object. The object is picked once, at the start, and kept until the release.
 */
#include "engine/physics/gestures.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct WorldTouch {
    bool underWay = false;
    Ref<SceneObject> picked;
};
RunState<WorldTouch> touch;

void Raise(StaticEvent<const Gesture&>& event, void (PressListener::*call)() = nullptr) {
    const Gesture gesture{touch->picked, Input::PointerPosition(), PointerWorldPoint().XY()};
    if (call && touch->picked && touch->picked->IsActive()) touch->picked->Notify<PressListener>(std::mem_fn(call));
    for (const auto& listener : event.Get().Listeners()) Guarded([&] { listener(gesture); });
}

}  // namespace

void Gestures::ReadPointer() {
    // A new press while a touch is under way ends the old touch first; the branch below can then
    // start the new one in the same call.
    if (touch->underWay && (Input::PointerPressed() || !Input::PointerHeld())) {
        touch->underWay = false;
        Raise(TouchUp, &PressListener::OnRelease);
    }
    if (touch->underWay) {
        Raise(TouchDown);
    } else if (Input::PointerPressed() && !Input::IsPointerOverInterface()) {
        *touch = {true, Physics::FirstAt(PointerWorldPoint().XY())};
        Raise(TouchStart, &PressListener::OnPress);
    }
}

}  // namespace engine
