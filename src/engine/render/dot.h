#pragma once

#include "engine/render/picture.h"

namespace engine {

/// A white disc with a smooth edge, one unit across: what particles and lines are drawn with by default.
const Picture& DotPicture();

}  // namespace engine
