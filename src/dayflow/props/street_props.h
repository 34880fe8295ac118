// Props for a walk, which no scene has yet: a timer, a cat, a spider and a traffic light.
#pragma once

#include "engine/physics/physics.h"
#include "engine/script.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Torvane::ScenesManagment {

/// A dial whose "arrow" goes round once, a step a second, while the image "bgred" fills.
class TimerUi final : public Component {
public:
    static void Describe(Schema& schema);

    /// Seconds for a turn.
    float TickTime = 65;
    Event<> OnTick;

    void StartTimer() { Start(Turn()); }
    void StopTimer() { StopAllRoutines(); }
    /// The arrow and the fill go on from where they are.
    void RestartTimer();

private:
    void OnStart() override { StartTimer(); }
    Routine Turn();
};

/// Is startled when the "Player" runs into it, and again only after it has been out of sight.
class FanElementCat final : public Component, public ContactListener {
private:
    void OnStart() override;
    void OnVolumeEnter(BoxVolume& other) override;
    Routine Startle();
    void CalmDown();

    Ref<Animator> anim;
};

/// Runs off when the "Player" touches it, and stays away in every later run: the store remembers it by its name.
class Spider final : public Component, public ContactListener {
public:
    bool isActive = false;
    bool isHide = false;

    Routine AnimRunSet();
    /// One frame of the way to its hiding place.
    void SpiderHide();

private:
    void OnCreate() override;
    void OnVolumeEnter(BoxVolume& other) override;
    void Update() override;

    Ref<Animator> anim;
};

/// Changes between red, when it blocks the way, and green.
class TrafficLight final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> green;
    Ref<SceneObject> red;
    Ref<BoxVolume> coll;

private:
    void OnStart() override;
    void Update() override;

    int timeRed = 0;
    int timeGreen = 0;
    float timeCounterRed = 0;
    float timeCounterGreen = 0;
    Ref<Animator> anim;
    Ref<AudioSource> sourceAudio;
    bool isSound = true;
};

}  // namespace Torvane::ScenesManagment
