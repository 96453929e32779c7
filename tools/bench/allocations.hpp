// Counts heap allocations, by replacing the program's operator new.
#pragma once

#include <cstdint>

namespace tombrelle {

// How many this thread has made so far.
std::int64_t allocationCount();

} // namespace tombrelle
