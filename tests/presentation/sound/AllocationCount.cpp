/*
 * Counts this thread's allocations, through the allocation hook under a sanitizer and otherwise
 * through a replaced global `operator new`.
 */
#include "AllocationCount.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
}

int Testing::AllocationCount() {
    return allocations;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers have their own `new`, and call this from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// The default array `new` calls this one, so arrays count too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif
