// Drawing a whole frame: the cameras, then what lies over them.
#pragma once

#include "engine/core/callback.h"
#include "engine/render/bitmap.h"

namespace engine {

class Painter;

/// Back to front.
enum class Overlay { Interface, Debug };

/// Raised after the cameras, with the painter set to screen pixels.
Event<Painter&>& OnOverlay(Overlay overlay);

/// Draws into the window, without presenting it.
void DrawFrame();
/// The same picture in memory, at a multiple of the screen's size.
Bitmap DrawToBitmap(int scale = 1);

/// After a scene load: before the next drawing, frees the pictures that no object has any more and loads the new ones.
void RequestPictureRefresh();

}  // namespace engine
