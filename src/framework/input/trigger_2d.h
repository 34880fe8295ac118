#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/scene_event.h"
#include "engine/script.h"

namespace Torvane {

/// Carries the other collider, which is empty when it has left by being destroyed.
using Trigger2DEvent = SceneEvent<Ref<Collider>>;

/// Makes its object's collider a trigger, and its body kinematic, and offers the contacts as events.
class Trigger2D final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    Trigger2DEvent TriggerEnter;
    Trigger2DEvent TriggerStay;
    Trigger2DEvent TriggerExit;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& other) override { TriggerEnter(other.collider); }
    void OnTriggerStay(const Contact& other) override { TriggerStay(other.collider); }
    void OnTriggerExit(const Contact& other) override { TriggerExit(other.collider); }
};

}  // namespace Torvane
