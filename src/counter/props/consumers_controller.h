// Two components that scenes may carry, and that affect nothing else.
#pragma once

#include "dayflow/shared/package.h"
#include "extenders/rand.h"

/// Draws how many customers come, and in which order they and their parcels do.
class ConsumersController final : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("consumers", &ConsumersController::consumers);
        schema.Field("parcels", &ConsumersController::parcels);
    }

    std::vector<Ref<Package>> consumers;
    std::vector<Ref<SceneObject>> parcels;
    int consumersCount = 0;

private:
    void OnStart() override {
        consumersCount = Random::Range(3, 6);
        consumers = Extensions::Shuffle(consumers);
        parcels = Extensions::Shuffle(parcels);
    }
};

class PostBoxOpener final : public Component {};
