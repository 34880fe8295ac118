// The sounds and motions with which the capsule drop answers the child. They listen to the hub and change no rule.
#pragma once

#include "delivery/capsule/events_manager.h"
#include "engine/render/line_renderer.h"
#include "framework/input/base_subscriber.h"
#include "services/audio/playing_sound.h"
#include "services/tutorial/finger_tutorial.h"

namespace Minigame1_3 {

/// Beside the dial: it ticks and pays out the parcel's rope, and a finger shows the way round while it stands still.
class DialEffects final : public BaseSubscriber {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> handle;
    /// A line in its own coordinates, and its child that hangs at the end.
    Ref<LineRenderer> rope;
    Ref<SceneObject> parcel;
    float ropePerTurn = 0;

private:
    void OnStart() override { ShowHint(); }
    void OnDisable() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void Turn(float degrees);
    void Cheer();
    void ShowHint();
    void HideHint();

    float _sinceTick = 0;
    Ref<KUZ_Tutorials::FingerTutorial> _hint;
    RoutineHandle _nextHint;
};

/// The hiss of the flames, and the touch-down.
class CapsuleEffects final : public BaseSubscriber {
private:
    void Subscribe() override;
    void Unsubscribe() override;

    void Ignite();
    void Extinguish() { _hiss.Stop(); }
    void Land();
    void TouchDown();

    PlayingSound _hiss;
};

/// Lifts its object, which is drawn pointing right, into the wind, and sounds each gust.
class Windsock final : public BaseSubscriber {
private:
    void Subscribe() override;
    void Unsubscribe() override;

    void Follow(float force);
    void Whoosh();
};

}  // namespace Minigame1_3
