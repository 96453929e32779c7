// The pace of the achievements' banner, and the calendar and the screen of the daily reward.
#pragma once

#include "core/profile/achievement_record.hpp"
#include "engine/color.hpp"

#include <array>

namespace tombrelle::properties {

inline constexpr double challengeCompletePopupMoveInTransTime = 350;
inline constexpr double challengePopupMoveOutDelayTime = 1800;
inline constexpr double challengeCompletePopupMoveOutTransTime = 250;

// Reported the moment they are counted, because no other report follows them. None may be counted during a run.
inline constexpr std::array instantCheckAchievementObjectives{AchievementObjective::screenshotShared};

// For development: every launch erases the achievements.
inline constexpr bool achievementHandlerReloadOnInit = false;

inline constexpr int dailyRewardsDaysCount = 5;
inline constexpr int secondsInOneDay = 24 * 60 * 60;

// For development: the next reward never has to be waited for.
inline constexpr bool dailyEveryTimeEnabled = false;

inline constexpr double dailyRewardsHeaderFooterBgHeight = 100;
inline constexpr std::array dailyRewardFieldHeight{104.0, 136.0}; // the last day's row is the higher one
inline constexpr std::array dailyRewardScreenRowColorsLeft{Color::grey(1), Color::grey(0.9)};

inline constexpr double shakeTimerDelay = 700;
inline constexpr double shortShakeTimerDelay = 30;
inline constexpr double dailyRewardSecretCharacterShakeTime = 2200;
static_assert(shakeTimerDelay < dailyRewardSecretCharacterShakeTime, "the shake has to start before it stops");

} // namespace tombrelle::properties
