#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t tombrelle::allocationCount() {
    return allocations;
}

// The address sanitizer brings its own operators, and its figures would mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__

// The array and nothrow forms lead to these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
