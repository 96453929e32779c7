// The counting rules of an achievement: what each deed of the player, and each run's start and end, does to its record.
#pragma once

#include "progression/achievements/character_requirement.hpp"

namespace tombrelle {

struct AchievementDeed {
    AchievementObjective objective = AchievementObjective::score;
    int value = 1;
    bool overwrite = false;                  // the value is the new count
    int character = 0;                       // the one that was unlocked
    std::optional<PowerupId> powerup;        // the one that was taken
    std::optional<PowerupId> runningPowerup; // one that was under way before this landing
};

// Answers whether the deed counted for the record.
bool countDeed(AchievementRecord& record, const AchievementDeed& deed, const UsingData& who);

// Acts on the count as it stands: completes the record or a step of it, or has it wait for the run's end.
void checkAchievementState(AchievementRecord& record, const UsingData& who);

void countRunStart(AchievementRecord& record, const UsingData& who);

// Awards a target that was held to the end, and readies the record for the next run.
void settleRunOver(AchievementRecord& record, const UsingData& who);

// For a run that never ended because the game was shut down: its count must not carry over into another.
void forgetUnfinishedRun(AchievementRecord& record);

// Whether the game network may have something to hear about it.
bool isDueForReport(const AchievementRecord& record);

} // namespace tombrelle
