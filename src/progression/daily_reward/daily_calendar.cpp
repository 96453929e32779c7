#include "progression/daily_reward/daily_calendar.hpp"

#include "core/properties/economy.hpp"
#include "core/util/local_time.hpp"

#include <algorithm>
#include <cmath>

namespace tombrelle {

static_assert(properties::dailyRewardsDaysRewards.size() == properties::dailyRewardsDaysCount);

const DailyRewardDay* DailyCalendar::entry(int day) const {
    return day >= 1 && day <= std::ssize(days) ? &days[day - 1] : nullptr;
}

DailyCalendar generateCalendar(UnixSeconds now, bool withSecretCharacter) {
    DailyCalendar calendar{.start = localMidnight(now)};
    for (int day = 1; const int stars : properties::dailyRewardsDaysRewards)
        calendar.days.push_back({.reward = stars, .day = day++});
    if (withSecretCharacter)
        calendar.days.back().reward = fithDayDailyRewardTable;
    return calendar;
}

int getCurrentRewardDay(const DailyCalendar& calendar, UnixSeconds now, bool withoutWaiting) {
    const auto unclaimed = std::ranges::find(calendar.days, false, &DailyRewardDay::granted);
    if (withoutWaiting && unclaimed != calendar.days.end())
        return static_cast<int>(unclaimed - calendar.days.begin()) + 1;

    constexpr double mostDays = 1e6; // a saved start may be any number at all
    const double elapsed = static_cast<double>(now) - static_cast<double>(calendar.start);
    return static_cast<int>(std::clamp(std::floor(elapsed / properties::secondsInOneDay), -mostDays, mostDays)) + 1;
}

bool isNewCalendarDue(const DailyCalendar& calendar, int currentDay) {
    if (currentDay < 0 || currentDay > properties::dailyRewardsDaysCount ||
        std::ssize(calendar.days) != properties::dailyRewardsDaysCount)
        return true;
    for (int day = 1; day < currentDay; ++day)
        if (isRewardOpen(calendar, day))
            return true;
    return false;
}

bool isRewardOpen(const DailyCalendar& calendar, int day) {
    const DailyRewardDay* const entry = calendar.entry(day);
    return entry && !entry->granted;
}

} // namespace tombrelle
