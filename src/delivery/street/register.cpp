/*
 * Makes the street's components known to the registry by their types; the moped's postbox alone is
 * added under a name given by hand.
 */
#include "delivery/street/register.h"

#include "delivery/flights/address_flight.h"
#include "delivery/flights/houses.h"
#include "delivery/flights/postbox_flight.h"
#include "delivery/flights/quadcopter.h"
#include "delivery/flights/rope_and_wind.h"
#include "delivery/flights/rope_flight.h"
#include "delivery/moped/moped_ride.h"
#include "delivery/moped/postbox.h"
#include "engine/scene/registry.h"

namespace Quorvel {

void RegisterStreetTasks(Registry& registry) {
    using namespace LevelController;
    registry.Add<BackgroundScroller, DepthLayer, QuadcopterMovementBehaviour, HouseController, AudioCtrl>();
    // The moped ride has a `PostboxController` too, and without namespaces the two would share a
    // name, so this one goes in by type and the other gets a distinct name below.
    registry.Add<QuadcopterDelivery2Controller, QuadcopterDelivery::PostboxController>();
    registry.Add<QuadcopterDelivery3Controller, QuadcopterDelivery3_Helper, HousesController>();
    registry.Add<QuadcopterDelivery3HouseController, QuadcopterDelivery::BluvoController>();
    registry.Add<QuadcopterRopeControl, WinchButton, WindControl>();
    registry.Add<MopedDeliveryController, HousesSpawner, WheelRotator>();
    // Scene files know no namespaces.
    registry.Add("MopedPostboxController", TypeOf<MopedDelivery::PostboxController>());
}

}  // namespace Quorvel
