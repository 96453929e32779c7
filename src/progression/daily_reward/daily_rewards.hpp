// Keeps the profile's calendar up to date.
#pragma once

#include "progression/daily_reward/daily_calendar.hpp"

namespace tombrelle {

class Player;

struct DailyRewardState {
    bool checkIfTodaysDailyRewardNotGranted() const { return isRewardOpen(calendar, today); }

    DailyCalendar calendar;
    int today = 0; // may lie outside the calendar
};

// Starts a new calendar when one is due.
DailyRewardState checkDailyReward(Player& player, UnixSeconds now);

} // namespace tombrelle
