#include "core/util/local_time.hpp"

#include <ctime>

namespace tombrelle {
namespace {

std::tm calendarOf(UnixSeconds moment) {
    // The player may have travelled since the last call.
    tzset();
    const std::time_t time = moment;
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

} // namespace

LocalTime localTime(UnixSeconds moment) {
    const std::tm calendar = calendarOf(moment);
    return {calendar.tm_year + 1900, calendar.tm_yday + 1, calendar.tm_hour, calendar.tm_min, calendar.tm_sec};
}

UnixSeconds localMidnight(UnixSeconds moment, int daysLater) {
    std::tm calendar = calendarOf(moment);
    calendar.tm_mday += daysLater;
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    calendar.tm_isdst = -1; // midnight may lie on the other side of a change of the clocks
    return std::mktime(&calendar);
}

} // namespace tombrelle
