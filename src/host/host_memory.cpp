/*
 * Pins two glibc thresholds at 128 KiB; setting either stops their automatic adjustment.
 */
#include "host/host_memory.hpp"

#include <malloc.h>

namespace tombrelle {

void returnLargeBlocksToTheSystem() {
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
}

} // namespace tombrelle
