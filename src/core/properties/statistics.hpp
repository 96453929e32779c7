// The pace and the measures of the statistics screen, its menu button and the achievements list.
#pragma once

namespace tombrelle::properties {

inline constexpr double statsScreenPieChartCountUpTime = 1000;

inline constexpr double statisticButtonInitScale = 1;
inline constexpr double statsButtonScaleTransTime = 300;
inline constexpr double statsButtonAddedValueMoveTransTime = 1200;
inline constexpr double statsButtonLabelsFontSize = 38;

inline constexpr double achievementScreenTopBorderDist = 70;
inline constexpr double achievementsScreenTopPadding = 50;

} // namespace tombrelle::properties
