#include "engine/render/picture_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace engine {

#if defined(__GLIBC__) && !__has_feature(address_sanitizer)

void KeepPicturesInHugePages() {
    constexpr std::size_t Room = std::size_t{256} << 20;
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * Room);
    // Only addresses are taken here; memory is spent as it is touched.
    void* room = std::aligned_alloc(HugePage, Room);
    madvise(room, Room, MADV_HUGEPAGE);
    // Never freed: with nothing above it, trimming would give the stretch away.
    [[maybe_unused]] static void* volatile fence = std::malloc(HugePage * 2);
    std::free(room);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

#else

void KeepPicturesInHugePages() {}
void ReturnFreeMemory() {}

#endif

}  // namespace engine
