// Strewing things about, and throwing them.
#pragma once

#include "engine/script.h"

/// Strews two to four of each family member's belongings round itself, and outlives its scene.
class ItemSpawn final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<std::vector<Ref<SceneObject>>> items;

    std::vector<Ref<SceneObject>> FatherObjects;
    std::vector<Ref<SceneObject>> MotherObjects;
    std::vector<Ref<SceneObject>> TavviObjects;
    std::vector<Ref<SceneObject>> BrommelObjects;

private:
    void OnStart() override;
};

class NotUsedButInteresting {
public:
    /// Points the bullet's z axis at the target and flies it there along a parabola.
    static Routine SimulateThrowByCurve(Ref<SceneObject> bullet, Vec3 start, Vec3 target, float firingAngle,
                                        float gravity);
};
