// Measures frames one by one, because an average hides the one frame that stutters.
#pragma once

#include "bench/allocations.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace tombrelle {

class FrameMeter {
public:
    // Answers how many allocations the frame made.
    template <typename Frame>
    std::int64_t measure(Frame&& frame) {
        const std::int64_t allocationsBefore = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        const std::int64_t made = allocationCount() - allocationsBefore;
        allocations += made;
        times.push_back(time.count());
        return made;
    }

    // The time, in ms, that this share of the frames stayed within.
    double percentile(double share);

    // Adds the counters p50_ms, p99_ms, max_ms and allocs_per_frame.
    void report(benchmark::State& state);

private:
    std::vector<double> times;
    std::int64_t allocations = 0;
};

} // namespace tombrelle
