// Software GL keeps its textures on the heap, so a scene's pictures decide most of the game's memory.
// Both functions do nothing with an allocator other than glibc's.
#pragma once

namespace engine {

/// Has large blocks, from all threads, come out of the one main heap, so that what a scene leaves can be given back.
void KeepPicturesOnOneHeap();
/// The heap no longer shrinks by itself, so this gives back what the last scene's pictures have left.
void ReturnFreeMemory();

}  // namespace engine
