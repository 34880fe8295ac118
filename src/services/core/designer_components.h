// Small components for scene authors.
#pragma once

#include "engine/script.h"

namespace KUZ {

/// Removes its object a while after the event that is bound to "OnStart". Nothing happens without such a binding.
class DestroyWithDelay final : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("seconds", &DestroyWithDelay::seconds);
        schema.Method("OnStart", &DestroyWithDelay::StartCountdown);
    }

    void StartCountdown() { Owner().DestroyAfter(seconds); }

    float seconds = 3;
};

/// Marks a template that should no longer be used: it complains, and switches its object off.
class ObsoletedTemplateComponent final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("comment", &ObsoletedTemplateComponent::comment); }

    std::string comment;

private:
    void OnStart() override {
        Log::Error("Game object {} on scene {} are obsoleted: {}", Owner().name, Stage::Active()->Name(), comment);
        Owner().SetActive(false);
    }
};

}  // namespace KUZ
