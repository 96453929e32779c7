// Sizes and times of the power-up shop and the stars shop.
#pragma once

namespace tombrelle::properties {

inline constexpr double powerupButtonRowHeight = 140;
inline constexpr double starsIAPButtonRowHeight = 130;

inline constexpr double videoButtonBoundeTime = 700; // of each way

// A video's stars reach the counter after both of these, when their burst has had its moment.
inline constexpr double videoStarsDelay = 400;
inline constexpr double videoStarsTransitionTime = 600;

} // namespace tombrelle::properties
