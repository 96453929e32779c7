// Lets a test live in a time zone of its choice, where the clocks change, and name moments by the local clock.
#pragma once

#include "platform/wall_clock.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tombrelle::test {

// Holds the zone for as long as it lives, and then gives back the one that was set before.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* const before = std::getenv("TZ"))
            zoneBefore = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> zoneBefore;
};

// Berlin, where the clocks go forward on 28 March 2027 and back on 31 October.
inline constexpr const char* berlin = "Europe/Berlin";

// A moment of 2027, as the local clock shows it.
inline UnixSeconds localMoment(int month, int day, int hour, int minute = 0) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace tombrelle::test
