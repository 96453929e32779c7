#include "progression/daily_reward/daily_calendar.hpp"

#include "core/properties/economy.hpp"
#include "core/util/local_time.hpp"

#include <algorithm>
#include <cstdint>

namespace tombrelle {
namespace {

// Days are told by the player's calendar: the day on which the clocks change is one day like any other, and a day
// opens at the midnight to which the screen counts down.
std::int64_t localDayNumber(UnixSeconds moment) {
    const LocalTime time = localTime(moment);
    const std::int64_t yearsBefore = std::int64_t{time.year} - 1;
    return 365 * yearsBefore + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400 + time.dayOfYear;
}

} // namespace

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

    constexpr std::int64_t mostDays = 1'000'000; // a saved start may be any number at all
    return static_cast<int>(std::clamp(localDayNumber(now) - localDayNumber(calendar.start), -mostDays, mostDays)) + 1;
}

// A day before the start is no day of the calendar, however far back the clock went: it waits for its start again,
// with the days that were claimed, and nothing is open meanwhile.
bool isNewCalendarDue(const DailyCalendar& calendar, int currentDay) {
    if (currentDay > properties::dailyRewardsDaysCount ||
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
