/*
 * Adds the security check's component types to the registry. QueuedMover is left out, as its
 * protected constructor makes it a base for Box, BoxSpawn and Conveyor.
 */
#include "counter/scanner/register.h"

#include "counter/scanner/boxes.h"
#include "counter/scanner/officer.h"
#include "counter/scanner/queued_mover.h"
#include "counter/scanner/scaner_controller.h"
#include "counter/scanner/scratch_off.h"
#include "counter/scanner/touch_dispatch.h"
#include "engine/scene/registry.h"

void RegisterScanner(engine::Registry& registry) {
    registry.Add<ScanerController, Box, BoxSpawn, Conveyor, XRayItem, Officer, OfficerBox>();
    registry.Add<Cleaning, InputManager, MaskCamera>();
}
