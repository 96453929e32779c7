// The length of the challenge ladder and what opens on the way up.
#pragma once

namespace tombrelle::properties {

inline constexpr int allChallengesCount = 60;
inline constexpr int challengeNumberWhichUnlocksPowerups = 6;
inline constexpr int challengeNumberRequiredForSkip = 4;
inline constexpr int challengeNumberRequiredForCrossPromo = 12;

// A skip is offered after more tries than these.
struct SkipThresholds {
    int runsInARow;
    int severalRuns;
    int any;
};
inline constexpr SkipThresholds challengeRunAmountRequiredForSkip{.runsInARow = 2, .severalRuns = 4, .any = 5};

} // namespace tombrelle::properties
