// Measures frames one by one, because an average hides the one frame that stutters.
#pragma once

#include "bench/allocations.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace tombrelle {

class FrameMeter {
public:
    // By default the thread's own time, which other programs on the machine do not disturb.
    explicit FrameMeter(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) : clock(clock) {}

    // Answers how many allocations the frame made.
    template <typename Frame>
    std::int64_t measure(Frame&& frame) {
        const std::int64_t allocationsBefore = allocationCount();
        const double start = now();
        frame();
        const double time = now() - start;
        const std::int64_t made = allocationCount() - allocationsBefore;
        allocations += made;
        times.push_back(time);
        return made;
    }

    // The time, in ms, of the frame measured last.
    double latest() const { return times.empty() ? 0 : times.back(); }

    // The time, in ms, that this share of the frames stayed within.
    double percentile(double share);

    // Adds the counters p50_ms, p99_ms, max_ms and allocs_per_frame.
    void report(benchmark::State& state);

private:
    double now() const;

    clockid_t clock;
    std::vector<double> times;
    std::int64_t allocations = 0;
};

} // namespace tombrelle
