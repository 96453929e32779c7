// The time that is left of today.
#pragma once

#include "core/util/local_time.hpp"

#include <string>

namespace tombrelle {

// "00:00:02" two seconds before midnight, and "00:00:00" at midnight itself.
std::string timeUntilMidnight(const LocalTime& now);

} // namespace tombrelle
