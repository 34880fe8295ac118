// What the police officer's animation events do.
#pragma once

#include "engine/script.h"

namespace Torvane {
class LayerSorter;
}

/// Brings out something that he has found, and puts it down.
class Officer final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> spawnPoint;
    /// Templates.
    std::vector<Ref<SceneObject>> bugs;
    Ref<SceneObject> bug;

    void FindBug();
    void Release();
};

/// Takes the scanned box into his hands.
class OfficerBox final : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr int HeldBoxOrder = 1355;
    static constexpr int HandOrder = 1310;

    Ref<SceneObject> boxPoint;
    Ref<Torvane::LayerSorter> hand;

    void ChangeParent();
    void ChangeLayers();
};
