// The list of all profile keys, for the code that reads and writes the save files.
#pragma once

#include "core/profile/keys.hpp"

namespace tombrelle {

// Calls the visitor once for each key named below, in that order. The keys differ in value type,
// so the visitor has to be a generic lambda or something else that can be called with all of them.
template <typename Visitor>
void forEachProfileKey(const Visitor& visit) {
    using namespace keys;
    // The fold over the comma operator makes the calls run from left to right and drops what they
    // return. The keys come by const reference, so the visitor sees the constants of keys.hpp
    // themselves, not copies.
    const auto visitAll = [&](const auto&... key) { (visit(key), ...); };
    // A key left out of this list still compiles and can still be read and changed in memory; only
    // the code that goes through this function passes it by.
    visitAll(previousScore, bestScore, todaysBestScore, lastDayPlayed, timesPlayed, totalScore, averageScore,
             averageCurrency, averagePowerups, starsPickedUp, powerupsPickedUp, top10Scores, top100Scores, top10Stars,
             top10Powerups, newBestScore, totalProgress, sound, music, firstLaunch, tutorialCompleted, screenshotName,
             currencyCounter, doubleStars, paidTransactions, powerupsUnlockedData, powerupsEnabled, powerupsJustEnabled,
             powerupsButtonRunsCount, charactersTable, chosenCharacter, randomCharacterChosen,
             charactersUnlockedByUserCount, slotMachineDrawCount, unlockCharacterButtonIgnoreCount,
             lastCompletedChallengeIndex, lastChallengeType, lastTaskCompleted, challengeTaskTimesCompleted,
             currentChallengeProgressOpt, currentDynamicChallenge, previousChallengeProgress, previousChallengeIndex,
             currentChallengeRuns, challengesSkipped, autoSkippedChallenges, newChallenge, lastRunChallengeCompleted,
             lastRunChallengeSkipped, currencyChallengeRewardNotGranted, challenge4MissingStarsAdded,
             challenge7MissingStarsAdded, achievements, dailyRewards, dailyRewardGenerateTime,
             lastTimeDailyRewardGranted, dailyRewardsNotificationQuestion, dailyRewardsNotificationEnabled,
             askForLocalNotifications, freeGiftIndex, freeGiftTimestamp, freeGiftTimestampUnlock, freeGiftShown,
             adsDisabled, gameOverSinceLastAd, gameOverSinceLastFreeVideoReward, freeVideoRewardIgnored,
             lastFreeGiftAdWatchTime, videosWatched, firstVideoWatchedDay, eventSent, rateUsGameCount, appRated,
             gameServicesLoginDenied, achievementsList);
}

} // namespace tombrelle
