/*
 * Replaces the global allocation functions so that tests can read how many blocks the calling
 * thread has asked for.
 */
#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t Ember::AllocationCount() {
    return allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc(0) may return null, which would look like a failed allocation.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
    void* block = operator new(size, std::nothrow);
    if (!block) throw std::bad_alloc();
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    operator delete(block);
}
