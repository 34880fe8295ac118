#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/scene_event.h"

namespace engine {

/// Makes authored calls when the collider beside it is pressed, so that a thing can answer a tap with no script.
class Pressable final : public Component, public PressListener {
public:
    static void Describe(Schema& schema) { schema.Field("onPress", &Pressable::onPress); }

    SceneEvent<> onPress;

private:
    void OnPress() override {
        if (IsEnabled()) onPress();
    }
};

}  // namespace engine
