/*
 * Writes the seconds left of the day as a clock reading.
 */
#include "progression/daily_reward/midnight_countdown.hpp"

#include "core/properties/rewards.hpp"

#include <fmt/core.h>

namespace tombrelle {

std::string timeUntilMidnight(const LocalTime& now) {
    const int gone = (now.hour * 60 + now.minute) * 60 + now.second;
    // At midnight nothing is gone, and without the remainder the answer would be 24:00:00.
    const int left = (properties::secondsInOneDay - gone) % properties::secondsInOneDay;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

} // namespace tombrelle
