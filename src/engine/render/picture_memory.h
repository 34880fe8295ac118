// Software GL keeps its textures on the heap, and loads and samples them about twice as fast from huge pages.
// Both functions do nothing with an allocator other than glibc's.
#pragma once

namespace engine {

/// Has large blocks, from all threads, come out of one stretch of the heap that the system may back with huge pages.
void KeepPicturesInHugePages();
/// That stretch no longer shrinks by itself, so this gives back what the last scene's pictures have left.
void ReturnFreeMemory();

}  // namespace engine
