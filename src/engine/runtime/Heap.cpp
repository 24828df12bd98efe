#include "engine/runtime/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

void PrepareHeap() {
    // Pictures and render targets come from the heap too, so that each reuses the pages that the last load has freed.
    constexpr int kLargestHeapBlock = 32 << 20;
    // About what the first scene needs. It costs addresses only, until it is used.
    constexpr int kRoom = 128 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TOP_PAD, kRoom);

    // Grows the heap by that room, and asks for large pages in it. A system that has none ignores this.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kLargestHeapBlock / 2);
    std::free(block);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
}

}  // namespace Engine
