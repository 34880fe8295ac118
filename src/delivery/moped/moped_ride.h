// The moped ride: the child collects letters from passing postboxes until the clock has run down.
#pragma once

#include "delivery/street/background_scroller.h"
#include "delivery/street/scene_instance.h"
#include "delivery/street/street_task.h"
#include "engine/ui/graphic.h"
#include "engine/ui/world_text.h"

namespace Quorvel {
namespace LevelController {

/// Its lines play among the effects, not as the narrator's.
class MopedDeliveryController final : public StreetTask, public SceneInstance<MopedDeliveryController> {
public:
    static void Describe(Schema& schema);

    MopedDeliveryController() : StreetTask("zq-82") {}

    /// In seconds.
    float levelDuration = 0;
    Ref<Image> clock;
    /// The text is the count itself, so the scene gives it a number.
    Ref<WorldText> lettersNumberText;
    Ref<SceneObject> wowEffect;
    /// Where the letters fly.
    Ref<SceneObject> targetBox;

    Routine PlayIndoorsIntroPhrase();
    void PlayAfterIntroPhraseActions() override;
    Routine TickTimer();
    /// Counts one more letter.
    void UpdateLettesNumberText();
    void PlayWowEffect(Ref<SceneObject> parent);

private:
    void OnCreate() override;
    void OnStart() override { Start(Begin()); }
    Routine Begin();
    Routine SayIntroLine();

    float _timeLeft = 0;
};

}  // namespace LevelController

/// Sends its children across the screen, one every so often.
class HousesSpawner final : public Component {
public:
    static void Describe(Schema& schema);

    float spawnPositionX = 0;
    /// Seconds between two houses.
    float spawnRate = 0;
    /// A house takes one and a half times this to get as far left as one and a half times `spawnPositionX`.
    float movementDuration = 0;

    /// Never the same house twice in a row; with none free, nothing happens.
    void SpawnHouse();

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<SceneObject>> _houses;
    Ref<SceneObject> _previousHouse;
};

class WheelRotator final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<BackgroundScroller> bgScroller;
    /// Degrees a frame.
    float rotationSpeed = 0;

private:
    void OnStart() override { rotationSpeed = 1.5f * bgScroller->scrollSpeed; }
    void Update() override { Owner().Rotate({0, 0, -rotationSpeed}); }
};

}  // namespace Quorvel
