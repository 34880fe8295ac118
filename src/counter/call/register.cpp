/*
 * Adds the phone task, its office cut-scene and the wall calendar to the registry together.
 */
#include "counter/call/register.h"

#include "counter/call/calendar.h"
#include "counter/call/call_consumer.h"
#include "counter/call/office_cut_scene.h"
#include "engine/scene/registry.h"

void RegisterCall(engine::Registry& registry) {
    registry.Add<CallConsumer, CutSceneOfficeController, Calendar>();
}
