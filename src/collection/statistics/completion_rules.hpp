// How completion is rounded, written and swept around a pie.
#pragma once

#include "core/profile/achievement_record.hpp"

#include <string>
#include <vector>

namespace tombrelle {

// To one decimal above 10, and to two up to there.
double roundedPercentage(double percentage);

// With as many decimals as that, but for a plain "100".
std::string totalText(double total);

// A quarter of a pie's sweep, clockwise from twelve o'clock.
struct SweepQuadrant {
    double share = 1; // of its 90 degrees
    double time = 0;
};

// None for an empty pie.
std::vector<SweepQuadrant> planSweep(int percent, double time);

struct ProgressMarker {
    enum class Kind { pie, emptyDisc, completed, plainDisc };

    Kind kind = Kind::emptyDisc;
    int percent = 0; // rounded down, so that only a finished count reads 100

    bool operator==(const ProgressMarker&) const = default;
};

ProgressMarker progressMarkerOf(const AchievementRecord& record);

} // namespace tombrelle
