/*
 * Adds the component types that the capsule scene uses to the engine's registry in one straight
 * pass, from shared helpers and quadcopters through panels, controls and the capsule itself to
 * wind, parcel and effects. It also hooks the minigames manager's set-up onto the registry's event
 * for the time before the first scene.
 */
#include "delivery/capsule/register.h"

#include "delivery/capsule/capsule.h"
#include "delivery/capsule/controls.h"
#include "delivery/capsule/effects.h"
#include "delivery/capsule/game_flow.h"
#include "delivery/capsule/hand_over.h"
#include "delivery/capsule/movers.h"
#include "delivery/capsule/panels.h"
#include "delivery/capsule/wind.h"
#include "delivery/helpers/copter_props.h"
#include "delivery/helpers/minigames_manager.h"
#include "delivery/helpers/skeleton_helpers.h"
#include "engine/scene/registry.h"

void RegisterCapsuleDrop(engine::Registry& registry) {
    using namespace GameHelpers;
    using namespace Minigame1_3;

    registry.Add<UIManager, FadeScreenController, TextTranslator, TimePanel, AnimationControllerBase>();
    registry.Add<Quadcopter, QuadcopterSelector, QuadcopterDelivery3_CanvasNumber>();
    // This only attaches the handler; Initialize runs when the registry raises the event.
    registry.BeforeFirstScene += &MinigamesManager::Initialize;

    registry.Add<PlayGroundManager, QuadcopterDelivery3Controller_2, Tutorial, PanelsManager>();
    // FirstPart and SecondPart both have a type called ProgressPanel, so the two go in under
    // explicit qualified names that keep them apart.
    registry.Add("FirstPart.ProgressPanel", TypeOf<FirstPart::ProgressPanel>());
    registry.Add("SecondPart.ProgressPanel", TypeOf<SecondPart::ProgressPanel>());
    registry.Add<ObjectRotateManager, ControlButton, TouchObj, HelperButtonsAnim>();
    registry
        .Add<Capsule, CapsuleAnimationController, CapsuleEngineController, CollisionController, Cistern, TheTablet>();
    registry.Add<HorizontalMovingController, TiltController, DecreseController>();
    registry.Add<WindManager, WindPanel, WeatherEffectsManager, Branch, BranchesControl, BranchesManager>();
    registry.Add<QuadroDelivery3_Parcel, QuadroDelivery3_PlayerController, QuadroDelivery3_Quadrocopter,
                 RopeLineRenderer>();
    registry.Add<DialEffects, CapsuleEffects, Windsock>();
}
