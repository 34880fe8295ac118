#pragma once

#include "engine/script.h"
#include "services/scenes/scenes.h"

/// Marks the rocket's place on the map.
class FlightMapItem final : public Component {
public:
    static inline RunState<Ref<FlightMapItem>> instance;
    /// The task that was next when the child chose the rocket. `FlightCutController`, which this layer may not
    /// include, knows it by the same name.
    static inline RunState<KUZ::Scenes> mustBeNextScene;

private:
    void OnCreate() override { *instance = this; }
};
