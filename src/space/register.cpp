/*
 * Adds the flight's component types to the registry, from the rocket and its obstacles to the cut
 * scenes and layers, then passes the same registry on to RegisterLevels for the rest of the space
 * part.
 */
#include "space/register.h"

#include "engine/scene/registry.h"
#include "space/flight/camera_controller.h"
#include "space/flight/cut_scenes.h"
#include "space/flight/flight_controller.h"
#include "space/flight/flight_display.h"
#include "space/flight/layer_controller.h"
#include "space/flight/obstacles.h"
#include "space/flight/rocket.h"
#include "space/levels/register.h"

void RegisterSpace(engine::Registry& registry) {
    using namespace Dravik;
    registry.Add<FlightController, RocketController, PlanetBG, FlightGameScale, CoinCounter>();
    registry.Add<FlightObstacle, Coin, ObstaclePlanet, OrbitRotator>();
    registry.Add<FlyCutBefore, FlightCutController, FlightBgItem, CameraController>();
    registry.Add<FlightSorterDown, LayerWorker, LayerController>();
    RegisterLevels(registry);
}
