// The endless street, and the scenery that passes behind and before it.
#pragma once

#include "engine/script.h"

namespace Quorvel {

/// A row of pieces that move left and wrap around. Disabling it stops the street.
class BackgroundScroller final : public Component {
public:
    static void Describe(Schema& schema);

    /// From left to right.
    std::vector<Ref<SceneObject>> backgrounds;
    /// A piece wraps this far left of the origin, and is put this far behind the last one.
    float scrollOffset = 0;
    /// Units a second.
    float scrollSpeed = 0;
    bool addDelta = false;
    float delta = 0;

private:
    void Update() override;
};

/// A pair of tiles, as wide as the street's pieces, that keeps pace with the street and stops with it.
class DepthLayer final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<BackgroundScroller> street;
    /// A share of the street's speed: less than 1 is farther away.
    float pace = 1;

private:
    void Update() override;
};

}  // namespace Quorvel
