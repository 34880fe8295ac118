#pragma once

#include "engine/physics/survey.h"

namespace engine {

/// Finds what touches what from the objects' poses alone, so it does not matter how they were moved, and tells the
/// `ContactListener`s what has changed since the last step.
void ReportContacts(const std::vector<Surveyed>& colliders);

}  // namespace engine
