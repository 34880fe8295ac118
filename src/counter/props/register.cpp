/*
 * Adds the nine concrete prop components to the engine's registry; FunElementBase is left out,
 * being the common base of two of them.
 */
#include "counter/props/register.h"

#include "counter/props/consumers_controller.h"
#include "counter/props/follow_camera.h"
#include "counter/props/fun_elements.h"
#include "counter/props/placers.h"
#include "engine/scene/registry.h"

void RegisterCounterProps(engine::Registry& registry) {
    registry.Add<StampPlacer, PassportPlacer, FollowCamera, FanElementTree, ConsumersController, PostBoxOpener>();
    registry.Add<FunElements::FunController, FunElements::FunElementContainer, FunElements::FunElementDog>();
}
