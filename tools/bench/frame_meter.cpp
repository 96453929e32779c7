/*
 * Reads the chosen clock in milliseconds and condenses the collected frame times into benchmark
 * counters.
 */
#include "bench/frame_meter.hpp"

#include <algorithm>

namespace tombrelle {

double FrameMeter::now() const {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Reorders the times in place, so latest() must be read beforehand. The rank rounds down: 0.99 of
// 200 frames gives index 197.
double FrameMeter::percentile(double share) {
    if (times.empty())
        return 0;
    const auto rank = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, rank);
    return *rank;
}

void FrameMeter::report(benchmark::State& state) {
    state.counters["p50_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = percentile(1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / std::max<double>(times.size(), 1);
}

} // namespace tombrelle
