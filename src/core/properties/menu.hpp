// The pace of the menu's offers, and what its share sheet is given.
#pragma once

#include <array>

namespace tombrelle::properties {

inline constexpr int gameoversCountToIncentivizedAdShow = 4;
inline constexpr double eachGoldBrickRewardedVideoAddTime = 400;
inline constexpr bool enableAdsDuringGameplayOnAndroid = false;

inline constexpr const char* screenshotFilename = "share.jpg";
inline constexpr std::array activityPopupExludedActivities{"assignToContact", "addToReadingList", "print"};

} // namespace tombrelle::properties
