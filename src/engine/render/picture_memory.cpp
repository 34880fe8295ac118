#include "engine/render/picture_memory.h"

#include <malloc.h>

#include <cstddef>

namespace engine {

#if defined(__GLIBC__) && !__has_feature(address_sanitizer)

// Huge pages are left to the system: where fresh ones are slow to come by, they made a scene's load take twice as long.
void KeepPicturesOnOneHeap() {
    constexpr std::size_t NeverTrimmedBelow = std::size_t{512} << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, NeverTrimmedBelow);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

#else

void KeepPicturesOnOneHeap() {}
void ReturnFreeMemory() {}

#endif

}  // namespace engine
