// Bits of street life that react to whoever is tagged "Player", or wake by themselves.
#pragma once

#include "engine/physics/physics.h"
#include "engine/script.h"

namespace engine {
class Animator;
}

/// A leaning tree that bounces upright.
class FanElementTree final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> tree;

private:
    void OnTriggerEnter(const Contact& other) override;
};

namespace FunElements {

class FunElementBase : public Component {
public:
    /// It is performing, and clears this itself at the end.
    bool isActive = false;
};

/// Wakes the element beside it, a random while after each performance.
class FunController final : public Component {
public:
    static void Describe(Schema& schema);

    float TimeRepeatMin = 3;
    float TimeRepeatMax = 6;

private:
    void OnStart() override { Start(WakeNowAndThen()); }
    Routine WakeNowAndThen();
};

/// A trash can that bursts open for a while.
class FunElementContainer final : public FunElementBase, public ContactListener {
public:
    static void Describe(Schema& schema);

    static constexpr float OpenSeconds = 5;

    Ref<SceneObject> element;
    Ref<SceneObject> elementCrash;
    /// Seconds left until it closes.
    float timeClose = OpenSeconds;
    float lengthSound = 0;

private:
    void OnStart() override;
    void Update() override;
    void OnVolumeEnter(BoxVolume& other) override;
    void ShowBurst(bool burst) const;
};

/// Runs about, then barks.
class FunElementDog final : public FunElementBase {
    void OnStart() override;
    Routine Control();

    Ref<Animator> _animator;
};

}  // namespace FunElements
