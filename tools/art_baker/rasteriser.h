#pragma once

#include "bitmap.h"
#include "drawing.h"

namespace art {

/// A box around everything that a group paints. It may be too large, as it takes no account of clipping.
Box MeasureGroup(const Drawing& drawing, const Group& group);

/// Stretches `area` of a group over a bitmap of the given size.
Bitmap PaintGroup(const Drawing& drawing, const Group& group, Box area, int width, int height);

}  // namespace art
