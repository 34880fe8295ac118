// The two scenes round the flight: Tavi takes a parcel to the rocket, and hands it over on another planet.
#pragma once

#include "dayflow/map/flight_map_item.h"
#include "engine/script.h"
#include "framework/characters/hero.h"

class FlyCutBefore final : public Component {
public:
    Routine Process();
    /// Has the camera follow the car from the moment that it passes.
    Routine WaitCamAction();
    void SetBox(Ref<SceneObject> holder);

private:
    void OnCreate() override;
    void OnStart() override { Start(Process()); }

    Ref<Torvane::Hero> tavi;
    Ref<SceneObject> CharCar;
    Ref<SceneObject> Box;
    Ref<SceneObject> boxHolder;
};

namespace Dravik {

/// One of the landscapes that the hand-over may take place in.
class FlightBgItem final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("camColor", &FlightBgItem::camColor); }

    Color camColor;
};

/// Keeps one landscape and one receiver, drawn at random, and hides the others.
class FlightCutController final : public Component {
public:
    static inline RunState<KUZ::Scenes>& mustBeNextScene = FlightMapItem::mustBeNextScene;

    Routine Process();
    void SetBox(Ref<Torvane::Hero> hero, Ref<SceneObject> holder);
    Routine GiveBox(Ref<SceneObject> target);

private:
    void OnCreate() override;
    void OnStart() override { Start(Process()); }

    Ref<Torvane::Hero> tavi;
    Ref<Torvane::Hero> other;
    Ref<SceneObject> Box;
};

}  // namespace Dravik
