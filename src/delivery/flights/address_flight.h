// The address flight: the child taps houses to see their numbers, and the wanted one leads on to the capsule drop.
#pragma once

#include "dayflow/flow/game_phase.h"
#include "delivery/street/background_scroller.h"
#include "delivery/street/scene_instance.h"
#include "delivery/street/street_task.h"
#include "engine/ui/world_text.h"

namespace KUZ_Tutorials {
class FingerTutorial;
}

namespace Quorvel {

/// 1 once a parcel has been delivered; the address flight then starts in the street.
inline constexpr const char* SkipIntroKey = "SkipQuadcopterDeliveryIntro";

namespace LevelController {

/// Needs a disabled `HousesController` on its object.
class QuadcopterDelivery3Controller final : public StreetTask, public SceneInstance<QuadcopterDelivery3Controller> {
public:
    using DelPlayAfterIntroPhraseActionsCompleted = Callback<>;

    static void Describe(Schema& schema);

    QuadcopterDelivery3Controller() : StreetTask("zq-81") {}

    /// The outdoor part has begun.
    static inline StaticEvent<> OnAfterIntroCompleted;

    Ref<BackgroundScroller> backgroundScroll;
    Ref<WorldText> correctAddressText;
    int currCorrectAddress = 0;
    /// The first child of its first child holds the text.
    Ref<SceneObject> addressCanvasTemplate;
    /// Points at the wanted address for a while.
    Ref<SceneObject> hand;

    /// `START` with 0 is the indoor intro and with 1 the lines in the street; `END` with -1 is the way out.
    Routine PlayGamePhase(GamePhase phase, int index);
    void PlayAfterIntroPhraseActions() override;
    /// Neither the first nor the last house number, where the street has more than two.
    void ChooseCorrectAddress();
    void PlayLevelEnd();
    bool HasLevelEnded() const { return _hasLevelEnded; }

private:
    void OnCreate() override;
    void OnStart() override { Start(Begin()); }
    void AfterSkip() override;
    Routine Begin();

    RoutineHandle _outdoorLines;
    bool _hasLevelEnded = false;
};

}  // namespace LevelController

/// Holds the street still under a tapping finger until the child first touches the screen.
class QuadcopterDelivery3_Helper final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void PointAtNearestHouse();
    void WatchForTouch();

    Ref<KUZ_Tutorials::FingerTutorial> _finger;
};

}  // namespace Quorvel
