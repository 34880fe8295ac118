#pragma once

#include "bitmap.h"
#include "geometry.h"

#include <vector>

namespace art {

/// A polygon around the solid part of a bitmap, in pixels. Holes are ignored.
std::vector<Point> TraceOutline(const Bitmap& bitmap, std::size_t maxPoints);

}  // namespace art
