/*
 * Brings the saved calendar up to the given time: reads it from the profile, swaps it for a new
 * one when none was started or a new one is due, and writes it back only when something changed.
 */
#include "progression/daily_reward/daily_rewards.hpp"

#include "core/profile/player.hpp"

namespace tombrelle {

DailyRewardState checkDailyReward(Player& player, UnixSeconds now) {
    const std::optional<UnixSeconds> start = player.getValue(keys::dailyRewardGenerateTime);
    const bool isSecretLeft = player.checkIfAnySecretCharacterToUnlock();

    DailyCalendar calendar{player.getValue(keys::dailyRewards), start.value_or(0)};
    if (!start || isNewCalendarDue(calendar, getCurrentRewardDay(calendar, now)))
        calendar = generateCalendar(now, isSecretLeft);

    // A promised character that can no longer be given turns into stars.
    if (DailyRewardDay& last = calendar.days.back(); last.isSecretCharacter() && !last.granted && !isSecretLeft)
        last.reward = properties::dailyRewardsDaysRewards.back();

    if (calendar.start != start || calendar.days != player.getValue(keys::dailyRewards)) {
        player.setValue(keys::dailyRewardGenerateTime, calendar.start);
        player.setValue(keys::dailyRewards, calendar.days);
    }
    // Worked out anew, since a fresh calendar has another start, and before the calendar is moved
    // into the result.
    const int today = getCurrentRewardDay(calendar, now);
    return {std::move(calendar), today};
}

} // namespace tombrelle
