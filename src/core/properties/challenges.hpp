// The pace of the challenge bar, of the card after a run and of the reward button.
#pragma once

namespace tombrelle::properties {

inline constexpr double progressBarDelay = 500;
inline constexpr double progressBarDecreaseAdditionalDelay = 600; // time to see how far the run got
inline constexpr double challengeBarFillTransitionTime = 600;
inline constexpr double challengeWidgetCompleteSecondFreeze = 1500;
inline constexpr double currencyChallengeRewardAutoClaimDelay = 1500;

// A development build starts with this many challenges done, unless it is 0.
inline constexpr int devChallengeStartIndex = 0;

} // namespace tombrelle::properties
