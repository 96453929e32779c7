/*
 * Makes a row report in milliseconds from the times that race sets by hand, and repeat five times
 * with the least and the most worked out over the repetitions.
 */
#include "bench/race.hpp"

#include <algorithm>

namespace tombrelle {

benchmark::internal::Benchmark* raced(benchmark::internal::Benchmark* row) {
    constexpr int repetitions = 5;
    return row->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("least", [](const std::vector<double>& values) { return std::ranges::min(values); })
        ->ComputeStatistics("most", [](const std::vector<double>& values) { return std::ranges::max(values); });
}

} // namespace tombrelle
