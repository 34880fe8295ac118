#pragma once

#include <vector>

#include "engine/script.h"

namespace KUZ_Tutorials {
class FingerTutorial;
}

namespace Torvane {

/// Taps on each of its targets as a walker comes up to it from the left, until the child touches the screen.
/// No target is pointed out twice.
class FindParcelsType1_FingerHelper final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> mainObject;
    float distanceToShow = 3;
    /// Seconds before it starts looking.
    float delay = 0;

    void AddTarget(Ref<SceneObject> target) { list_Targets.push_back({target, {}}); }
    void Check();

private:
    struct Pairs {
        Ref<SceneObject> target;
        Ref<KUZ_Tutorials::FingerTutorial> finger;
    };

    void Update() override;

    std::vector<Pairs> list_Targets;
};

}  // namespace Torvane
