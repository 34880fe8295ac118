#pragma once

#include "engine/script.h"

namespace app {

/// Turns a figure towards each press. It gives the Street scene, where the window is tried out, something to answer.
class TurnsToPress final : public Component {
    void Update() override;
};

}  // namespace app
