/*
 * Turns single deeds, run starts and run ends into changes of one record. countDeed filters a deed
 * and moves a counter, then checkAchievementState compares the counters with their targets and
 * completes a step, holds the result for the run's end, or blocks the record. settleRunOver awards
 * what was held and readies the record for the next run. The flags in the record link these calls:
 * a finished or blocked record ignores deeds, and a block lasts until settleRunOver or
 * forgetUnfinishedRun lifts it.
 */
#include "progression/achievements/achievement_counting.hpp"

#include <algorithm>
#include <utility>

namespace tombrelle {
namespace {

bool isCounting(const AchievementRecord& record) {
    return !record.success && !record.blockedUntilRunOverEvent;
}

// An absent count or target is never reached.
bool reaches(std::optional<int> count, std::optional<int> target) {
    return count && target && *count >= *target;
}

bool hasUnlocked(const AchievementRecord& record, int character) {
    return std::ranges::find(record.unlockedCharacters, character) != record.unlockedCharacters.end();
}

// Dropping the waiting flag matters: a target met earlier in the run is lost once the count goes
// past it. A false clearProgress leaves an earlier request to clear standing.
void blockProgressUntilRunOver(AchievementRecord& record, bool clearProgress) {
    record.waitingForRunOverToCompleteChallenge = false;
    record.blockedUntilRunOverEvent = true;
    if (clearProgress)
        record.clearProgressOnUnblock = true;
}

// Steps that were taken stay.
void resetAchievementProgress(AchievementRecord& record) {
    if (record.success)
        return;
    record.clearProgressOnUnblock = false;
    record.currentValue = 0;
}

// One step, which for most achievements is also the last.
void achievementCompleted(AchievementRecord& record, const UsingData& who) {
    if (!meetsCharacterRequirement(record, who)) {
        if (record.currentValue)
            record.currentValue = 0;
        return;
    }
    noteCharactersTurn(record, who);

    if (record.incremental) {
        // With a valueX of 100 and 3 steps, reaching 100 lifts the steps from 0 to 1 and the count
        // restarts at 0. The third time gives 3 of 3, which is success.
        record.currentIncremental = record.currentIncremental ? *record.currentIncremental + 1 : record.currentValue;
        record.currentValue = 0;
    }
    if (!record.incremental || reaches(record.currentIncremental, record.incremental))
        record.success = true;
    else if (record.inOneRun)
        blockProgressUntilRunOver(record, false); // so that one run cannot take two steps
}

void countUnlock(AchievementRecord& record, int character) {
    if (std::ranges::count(record.unlockCharacters, character) == 0 || hasUnlocked(record, character))
        return;
    record.unlockedCharacters.push_back(character);
    // The test asks whether the counter exists, not whether it is above 0. Where a record has both
    // counters, the steps are the ones raised.
    if (auto& counter = record.currentIncremental ? record.currentIncremental : record.currentValue)
        ++*counter;
}

// Answers how many characters have reached the target.
int countForCharacter(AchievementRecord& record, int character, int value) {
    CharacterCount& count = record.characterCounts[character];
    // A character marked done in liftBlock keeps its count, so later runs cannot push it past an
    // exact target.
    if (!count.done)
        count.value += value;
    // With an exact target of 5, a count of 4 and a deed of 2 give 6, so this character starts
    // again at 0. The others keep their counts.
    if (record.exactValue && record.incrementalType == IncrementalType::valueUsing && record.valueX &&
        count.value > *record.valueX) {
        count = {};
        blockProgressUntilRunOver(record, false);
    }
    return static_cast<int>(std::ranges::count_if(
        record.characterCounts, [&](const auto& entry) { return reaches(entry.second.value, record.valueX); }));
}

void countValue(AchievementRecord& record, const AchievementDeed& deed, const UsingData& who) {
    // A record without either counter is left alone here, but countDeed still goes on to the
    // check, which completes it at once if it has no valueX.
    std::optional<int>& counter = record.currentValue ? record.currentValue : record.currentIncremental;
    if (!counter)
        return;
    if (deed.overwrite)
        counter = deed.value;
    else if (!record.using_.empty() && record.using_.front().mode == UsingMode::all)
        counter = countForCharacter(record, who.character, deed.value);
    else
        *counter += deed.value;
}

bool passesPowerupFilters(const AchievementRecord& record, const AchievementDeed& deed) {
    return (!record.duringPowerup || record.duringPowerup == deed.runningPowerup) &&
           (!record.usingPowerup || record.usingPowerup == deed.powerup);
}

// An exact or between target is met only by stopping in time.
void checkNarrowTarget(AchievementRecord& record) {
    // The arguments are swapped on purpose: the limit must be no less than the count. Between 10
    // and 20, a count of 15 waits for the run's end, and 21 blocks the record and clears it.
    const std::optional<int> limit = record.betweenValue ? record.valueY : record.valueX;
    if (reaches(limit, record.currentValue))
        record.waitingForRunOverToCompleteChallenge = true;
    else
        blockProgressUntilRunOver(record, true);
}

void liftBlock(AchievementRecord& record) {
    record.blockedUntilRunOverEvent = false;
    for (auto& [character, count] : record.characterCounts)
        count.done = count.done || reaches(count.value, record.valueX);
    if (record.clearProgressOnUnblock)
        resetAchievementProgress(record);
}

} // namespace

bool countDeed(AchievementRecord& record, const AchievementDeed& deed, const UsingData& who) {
    if (!isCounting(record) || !meetsCharacterRequirement(record, who))
        return false;
    if (record.objective != deed.objective || !passesPowerupFilters(record, deed)) {
        // The condition's deed breaks the series, so the count starts over.
        if (record.condition && record.condition->objective == deed.objective)
            resetAchievementProgress(record);
        return false;
    }

    if (record.objective == AchievementObjective::unlockSpecificCharacters)
        countUnlock(record, deed.character);
    else if (record.objective == AchievementObjective::amountOfCurrency)
        record.currentValue = deed.value;
    else
        countValue(record, deed, who);
    checkAchievementState(record, who);
    return true;
}

void checkAchievementState(AchievementRecord& record, const UsingData& who) {
    if (!isCounting(record))
        return;
    const bool isAtTarget = reaches(record.currentValue, record.valueX);
    if (record.objective == AchievementObjective::unlockSpecificCharacters) {
        if (std::ranges::all_of(record.unlockCharacters, [&](int id) { return hasUnlocked(record, id); }))
            achievementCompleted(record, who);
    } else if (isAtTarget && (record.exactValue || record.betweenValue)) {
        checkNarrowTarget(record);
    } else if (!record.exactValue &&
               (!record.valueX || isAtTarget || reaches(record.currentIncremental, record.incremental))) {
        achievementCompleted(record, who);
    }
}

void countRunStart(AchievementRecord& record, const UsingData& who) {
    if (record.objective == AchievementObjective::using_ && !record.success && meetsCharacterRequirement(record, who))
        achievementCompleted(record, who);
}

void settleRunOver(AchievementRecord& record, const UsingData& who) {
    // The award comes first: it may block a one-run record after its step, and the lines below
    // lift that block at once for the next run.
    if (std::exchange(record.waitingForRunOverToCompleteChallenge, false))
        achievementCompleted(record, who);
    if (record.blockedUntilRunOverEvent)
        liftBlock(record);
    else if (record.inOneRun)
        resetAchievementProgress(record);
}

void forgetUnfinishedRun(AchievementRecord& record) {
    if (!record.inOneRun)
        return;
    record.waitingForRunOverToCompleteChallenge = record.blockedUntilRunOverEvent = false;
    resetAchievementProgress(record);
}

bool isDueForReport(const AchievementRecord& record) {
    // A waiting record is included because the handler draws up its batch before settling, and the
    // sender reads the record only afterwards.
    const bool mayHaveNews = record.incremental || record.success || record.waitingForRunOverToCompleteChallenge;
    return mayHaveNews && (!record.popupShown || record.requestOnly);
}

} // namespace tombrelle
