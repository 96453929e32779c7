#include "engine/lifetime.hpp"

#include <mutex>
#include <new>

namespace tombrelle::flag_memory {
namespace {

// Every flag is the same size, so one list of spare blocks serves them all. Other sizes go to the heap as usual.
constexpr std::size_t blockSize = 32;

struct Spare {
    Spare* next;
};

std::mutex guard;
Spare* spares = nullptr;

} // namespace

void* take(std::size_t size) {
    if (size > blockSize)
        return ::operator new(size);
    {
        const std::scoped_lock lock(guard);
        if (Spare* const spare = spares) {
            spares = spare->next;
            return spare;
        }
    }
    return ::operator new(blockSize);
}

void give(void* memory, std::size_t size) noexcept {
    if (size > blockSize) {
        ::operator delete(memory);
        return;
    }
    const std::scoped_lock lock(guard);
    spares = new (memory) Spare{spares};
}

} // namespace tombrelle::flag_memory
