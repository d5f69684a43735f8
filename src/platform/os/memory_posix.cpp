#include "platform/os/memory.h"

#include <malloc.h>
#include <memory>
#include <sys/mman.h>

namespace tavo {

void prefer_large_pages(void* block, std::size_t size) {
    constexpr std::size_t large_page = 2 << 20;
    if (std::align(large_page, large_page, block, size))
        madvise(block, size - size % large_page, MADV_HUGEPAGE);
}

void keep_freed_memory() {
    // The highest values to which the allocator would raise these by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

} // namespace tavo
