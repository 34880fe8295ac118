/*
 * Adds the smooth-follow component to the registry the caller passes in.
 */
#include "extenders/register.h"

#include "engine/scene/registry.h"
#include "extenders/camera.h"

void RegisterExtenders(engine::Registry& registry) {
    registry.Add<Torvane::SmoothFollow>();
}
