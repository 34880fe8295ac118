/*
 * Adds the interface's component types to the registry it is given, in two batches: the canvas
 * with its graphics, then controls and containers.
 */
#include "engine/ui/register.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/controls.h"
#include "engine/ui/world_text.h"

namespace engine {

void RegisterInterface(Registry& registry) {
    registry.Add<Canvas, Element, Opacity, Clip, Image, Label, WorldText>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, InputField, LayoutGroup, ScrollView, Scrollbar>();
}

}  // namespace engine
