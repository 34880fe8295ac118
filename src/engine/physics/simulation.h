#pragma once

#include <memory>

#include "engine/physics/survey.h"

namespace engine {

/// Moves the rigid bodies. The scene is the truth: each step brings the solver's world in line with it first, so
/// components may come, go, change and be moved at any time.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Step(const std::vector<Surveyed>& colliders);
    /// Once a frame: moves the objects by this frame's share of what has been simulated.
    void Show(float seconds);

private:
    class World;

    std::unique_ptr<World> _world;
    float _secondsAhead = 0;
};

}  // namespace engine
