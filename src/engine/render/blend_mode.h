#pragma once

namespace engine {

/// How a drawn colour meets what is behind it. `Multiply` is for opaque pictures and plain colours.
enum class BlendMode { Normal, Add, Multiply };

}  // namespace engine
