/*
 * Turns raw completion figures into what is shown: rounded numbers, text, timed quadrants and an
 * achievement's marker. The functions keep no state, so they can be called in any order.
 */
#include "collection/statistics/completion_rules.hpp"

#include "core/util/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tombrelle {
namespace {

int decimalsFor(double percentage) {
    return percentage > 10 ? 1 : 2;
}

} // namespace

double roundedPercentage(double percentage) {
    return roundedTo(percentage, decimalsFor(percentage));
}

std::string totalText(double total) {
    return total == 100 ? "100" : fmt::format("{:.{}f}", roundedPercentage(total), decimalsFor(total));
}

std::vector<SweepQuadrant> planSweep(int percent, double time) {
    if (percent <= 0)
        return {};
    constexpr int quarter = 25;
    // Taking one off keeps a full quadrant as the last one: 50 gives one whole quadrant and a last
    // share of 1, not two and an empty third. 60 gives two and a last share of 0.4.
    const int whole = (std::min(percent, 100) - 1) / quarter;
    const double lastShare = std::min((percent - whole * quarter) / double{quarter}, 1.0);
    if (whole == 0)
        return {{lastShare, time}};

    // What each of one to four quadrants gets when they share a time.
    constexpr std::array portion{1.0, 0.5, 0.33, 0.25};
    // The last quadrant gets time by its share, and the whole ones split the rest. For 60 percent
    // in 1000 that is 132 for the last and 434 for each of the two before it.
    const double lastTime = time * lastShare * portion.at(whole);
    std::vector<SweepQuadrant> quadrants(whole, {.time = (time - lastTime) * portion.at(whole - 1)});
    quadrants.push_back({lastShare, lastTime});
    return quadrants;
}

ProgressMarker progressMarkerOf(const AchievementRecord& record) {
    using Kind = ProgressMarker::Kind;
    if (record.success)
        return {Kind::completed, 100};
    const int target = record.incremental.value_or(0);
    if (target <= 0)
        return {Kind::emptyDisc, 0};

    // Widened to 64 bits before the multiplication, which could overflow an int for large counts.
    const auto percent = static_cast<int>(std::int64_t{record.progress()} * 100 / target);
    if (percent == 100)
        return {Kind::completed, percent};
    // Progress can pass the target without success being set: 4 of 3 gives 133 and a plain disc.
    return {percent < 100 ? Kind::pie : Kind::plainDisc, percent};
}

} // namespace tombrelle
