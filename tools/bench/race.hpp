// Two ways of drawing the same frames, taken in turns frame by frame, so that the machine's noise falls on both alike.
// A row that races shows the rival's frame time, with our median beside it and the ratio of the two; it repeats, and
// its closing lines give the median, the least and the most of each figure over the repetitions.
#pragma once

#include "bench/frame_meter.hpp"

namespace tombrelle {

template <typename Ours, typename Rival>
void race(benchmark::State& state, Ours&& ours, Rival&& rival) {
    // The rasteriser works on threads of its own: the clock on the wall is the one that counts, and the time of all
    // threads together tells how much work a frame is when a busy machine keeps them waiting for cores.
    FrameMeter oursOnWall(CLOCK_MONOTONIC);
    FrameMeter rivalOnWall(CLOCK_MONOTONIC);
    FrameMeter oursOnAll(CLOCK_PROCESS_CPUTIME_ID);
    FrameMeter rivalOnAll(CLOCK_PROCESS_CPUTIME_ID);
    bool oursFirst = true; // and the rival first in the next round, lest either always find the caches warm
    for ([[maybe_unused]] const auto iteration : state) {
        const auto drawOurs = [&] { oursOnWall.measure([&] { oursOnAll.measure(ours); }); };
        const auto drawRival = [&] { rivalOnWall.measure([&] { rivalOnAll.measure(rival); }); };
        if (oursFirst) {
            drawOurs();
            drawRival();
        } else {
            drawRival();
            drawOurs();
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(rivalOnWall.latest() / 1e3);
    }
    const double oursMedian = oursOnWall.percentile(0.5);
    const double rivalMedian = rivalOnWall.percentile(0.5);
    state.counters["ours_p50_ms"] = oursMedian;
    state.counters["rival_p50_ms"] = rivalMedian;
    state.counters["ours_over_rival"] = oursMedian / rivalMedian;
    state.counters["all_threads_ours_over_rival"] = oursOnAll.percentile(0.5) / rivalOnAll.percentile(0.5);
}

// Repeats a racing row, alike in every file that races.
benchmark::internal::Benchmark* raced(benchmark::internal::Benchmark* row);

} // namespace tombrelle
