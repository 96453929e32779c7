// Moments as the player's calendar and clock show them.
#pragma once

#include "platform/wall_clock.hpp"

namespace tombrelle {

struct LocalTime {
    int year = 0;
    int dayOfYear = 1; // from 1 to 366
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool isSameDay(const LocalTime& other) const { return year == other.year && dayOfYear == other.dayOfYear; }
};

LocalTime localTime(UnixSeconds moment);

// The start of the moment's day, or of one some days later. A day on which the clocks change is not 24 hours long.
UnixSeconds localMidnight(UnixSeconds moment, int daysLater = 0);

} // namespace tombrelle
