#pragma once

#include "bitmap.h"
#include "drawing.h"

#include <memory>

namespace art {

/// Paints single groups of one drawing. It must stay on the thread that made it.
class Rasteriser {
public:
    explicit Rasteriser(const Drawing& drawing);
    ~Rasteriser();

    /// A box around everything that the group paints. It may be too large, as it takes no account of clipping.
    Box Extent(const Group& group) const;

    /// Stretches `area` of the group over a bitmap of the given size.
    Bitmap Paint(const Group& group, Box area, int width, int height) const;

private:
    struct Document;
    std::unique_ptr<Document> _document;
};

} // namespace art
