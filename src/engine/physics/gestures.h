// A touch on the world, told to anybody who listens.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/geometry.h"

namespace engine {

struct Gesture {
    /// The object of the first collider under the finger when the touch began, if any.
    Ref<SceneObject> pickedObject;
    /// Where the finger is now, on the screen and in the world.
    Vec2 position;
    Vec2 worldPoint;
};

/// A touch that begins on the interface raises nothing.
class Gestures {
public:
    static inline StaticEvent<const Gesture&> TouchStart;
    /// In every frame between the start and the end.
    static inline StaticEvent<const Gesture&> TouchDown;
    static inline StaticEvent<const Gesture&> TouchUp;

    /// For the frame loop: raises these events and calls the `PressListener`s.
    static void ReadPointer();
};

}  // namespace engine
