// The rules of the daily reward's calendar: which day it is, and when the five days start over.
#pragma once

#include "core/profile/daily_reward_day.hpp"
#include "core/properties/rewards.hpp"
#include "platform/wall_clock.hpp"

#include <vector>

namespace tombrelle {

struct DailyCalendar {
    // Null for a day that it does not have.
    const DailyRewardDay* entry(int day) const;

    std::vector<DailyRewardDay> days;
    UnixSeconds start = 0; // the local midnight at which its first day began
};

// Its first day is today.
DailyCalendar generateCalendar(UnixSeconds now, bool withSecretCharacter);

// From 1. It is 0 or less when the clock was set back to before the start.
int getCurrentRewardDay(const DailyCalendar& calendar, UnixSeconds now,
                        bool withoutWaiting = properties::dailyEveryTimeEnabled);

// A day was missed, or the last one is over. A clock set back to before the start keeps the calendar.
bool isNewCalendarDue(const DailyCalendar& calendar, int currentDay);

bool isRewardOpen(const DailyCalendar& calendar, int day);

} // namespace tombrelle
