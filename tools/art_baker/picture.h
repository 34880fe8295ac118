#pragma once

#include "drawing.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace art {

/// Writes a group's PNG into `folder` (a marker has none) and returns its entry for the drawing's index.
nlohmann::ordered_json BakePicture(const Drawing& drawing, const Group& group, const std::filesystem::path& folder);

}  // namespace art
