// When a revive is offered, what it costs and how its offer moves.
#pragma once

#include "core/properties/economy.hpp"

namespace tombrelle::properties {

inline constexpr int requiredChallengeNumberForRevive = 8;

// How close a run has to come: to a best score worth beating, to a challenge's target, or to its number of runs.
inline constexpr int requiredHighscoreForRevive = 15;
inline constexpr double closeToHighscoreMultiplier = 0.8;
inline constexpr double reviveCondition1Multiplier = 0.75;
inline constexpr double reviveCondition2Multiplier = 0.6;

inline constexpr double reviveScreenShowTime = 400;
inline constexpr double reviveScreenTransTime = 250;

} // namespace tombrelle::properties
