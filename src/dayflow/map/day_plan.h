// The stored plan of twelve tasks: four days, each with a parcel game, counter work and a delivery.
#pragma once

#include <optional>

#include "services/scenes/scenes.h"

namespace DayPlan {

void Generate();
/// After the last task a new plan is drawn. With no plan, nothing happens.
void Advance();
/// Nothing when the store holds no plan, or one that leads to no task.
std::optional<KUZ::Scenes> NextTask();

}  // namespace DayPlan
