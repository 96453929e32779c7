// Everything that the game remembers about its player. A new key also joins the list in all_keys.hpp.
#pragma once

#include "core/definitions/character_definition.hpp"
#include "core/profile/achievement_record.hpp"
#include "core/profile/challenge_records.hpp"
#include "core/profile/daily_reward_day.hpp"
#include "core/profile/profile_key.hpp"
#include "core/properties/economy.hpp"
#include "platform/network_achievement.hpp"
#include "platform/wall_clock.hpp"

#include <set>
#include <string>
#include <vector>

namespace tombrelle::keys {

// Scores and statistics.
inline constexpr ProfileKey<int> previousScore{"previousScore"};
// The text in the braces is the key's name in the saved profile. The constant can be renamed
// freely, but with another text the value that a player has already saved is no longer found.
inline constexpr ProfileKey<int> bestScore{"bestScore"};
inline constexpr ProfileKey<int> todaysBestScore{"todaysBestScore"};
inline constexpr ProfileKey<int> lastDayPlayed{"lastDayPlayed"}; // of the year
// ScoreRecords in player.hpp holds a copy of this and of the other values that counting a run
// changes, so that a revived run can be counted again. A new statistic of that kind has to join
// it, or such a run counts twice there.
inline constexpr ProfileKey<int> timesPlayed{"timesPlayed"};
inline constexpr ProfileKey<int> totalScore{"totalScore"};
// A real number, because a mean seldom comes out whole: runs of 10 and 15 give 12.5.
inline constexpr ProfileKey<double> averageScore{"averageScore"};
inline constexpr ProfileKey<double> averageCurrency{"averageCurrency"};
inline constexpr ProfileKey<double> averagePowerups{"averagePowerups"};
inline constexpr ProfileKey<int> starsPickedUp{"starsPickedUp"};
inline constexpr ProfileKey<int> powerupsPickedUp{"powerupsPickedUp"};
// A vector and not a set, because equal results each keep their place: 50, 50 and 40 are three
// entries.
inline const ProfileKey<std::vector<int>> top10Scores{"top10Scores"};
inline const ProfileKey<std::vector<int>> top100Scores{"top100Scores"};
inline const ProfileKey<std::vector<int>> top10Stars{"top10Stars"};
inline const ProfileKey<std::vector<int>> top10Powerups{"top10Powerups"};
inline constexpr ProfileKey<bool> newBestScore{"newBestScore", Saved::onceSet};
// A set, so a tenth that is inserted again changes nothing: 10, 20 and 20 leave two entries.
inline const ProfileKey<std::set<int>> totalProgress{
    "totalProgress"}; // the tenths of the game already reported, in percent

// Settings and first steps.
inline constexpr ProfileKey<bool> sound{"sound", Saved::asNumber, true};
inline constexpr ProfileKey<bool> music{"music", Saved::asNumber, true};
// Starts as true, so a profile that has no such value yet counts as a first launch.
inline constexpr ProfileKey<bool> firstLaunch{"firstLaunch", Saved::always, true};
inline constexpr ProfileKey<bool> tutorialCompleted{"tutorialCompleted"};
inline const ProfileKey<std::string> screenshotName{"screenshotName", Saved::always, "screenshot"};

// Stars and power-ups.
inline constexpr ProfileKey<int> currencyCounter{"currencyCounter", Saved::always, properties::startingCurrency};
inline constexpr ProfileKey<bool> doubleStars{"doubleStars"};
inline const ProfileKey<std::vector<std::string>> paidTransactions{
    "paidTransactions", Saved::onceSet}; // the store's ids of the latest purchases paid out, oldest first
// The initial levels are also the lowest ones allowed: at start-up Player clamps each level
// between them and the power-up's top level. With a free level of 1 and a top level of 5, a saved
// 9 becomes 5 and a saved 0 becomes 1.
inline constexpr ProfileKey<PowerupLevels> powerupsUnlockedData{"powerupsUnlockedData"};
inline constexpr ProfileKey<bool> powerupsEnabled{"powerupsEnabled"};
inline constexpr ProfileKey<bool> powerupsJustEnabled{"powerupsJustEnabled", Saved::onceSet};
inline constexpr ProfileKey<int> powerupsButtonRunsCount{"powerupsButtonRunsCount"};

// Characters.
inline const ProfileKey<std::set<int>> charactersTable{
    "charactersTable", Saved::always, {randomCharacterId, defaultCharacterId}}; // those owned
// The initial character is also in the initial charactersTable, so a new player owns the one that
// is chosen; the two have to change together. Player removes the saved choice at start-up if the
// definitions no longer have that character.
inline constexpr ProfileKey<int> chosenCharacter{"chosenCharacter", Saved::onceSet, defaultCharacterId};
inline constexpr ProfileKey<bool> randomCharacterChosen{"randomCharacterChosen", Saved::onceSet};
// Counts from 1, so a value of 4 means that three draws are done. Player raises anything lower to
// the initial 1 at start-up, because the number serves as a position in a list.
inline constexpr ProfileKey<int> charactersUnlockedByUserCount{"charactersUnlockedByUserCount", Saved::always,
                                                               1}; // the number of the next draw
inline constexpr ProfileKey<int> slotMachineDrawCount{"slotMachineDrawCount"};
inline constexpr ProfileKey<int> unlockCharacterButtonIgnoreCount{"unlockCharacterButtonIgnoreCount"};

// Challenges and achievements.
inline constexpr ProfileKey<int> lastCompletedChallengeIndex{
    "lastCompletedChallengeIndex"}; // how many were completed or skipped
inline constexpr ProfileKey<ChallengeList> lastChallengeType{"lastChallengeType"};
// Means nothing without lastChallengeType: position 3 of the fixed list and position 3 of the
// other are different challenges. Whoever changes one of the two keys has to keep the other in
// step.
inline constexpr ProfileKey<int> lastTaskCompleted{"lastTaskCompleted"}; // within that list
// Both lists start with position 1 at a count of 0. After two completions of the first fixed
// challenge the JSON is {"fixed": {"ch1": 2}, "infinitive": {"ch1": 0}}.
inline const ProfileKey<ChallengeCompletions> challengeTaskTimesCompleted{"challengeTaskTimesCompleted"};
// Can be empty in two ways: no record at all, or a record whose objective is absent, as after the
// finished ladder. Code that needs a running challenge has to check both.
inline const ProfileKey<std::optional<ChallengeProgress>> currentChallengeProgressOpt{"currentChallengeProgressOpt",
                                                                                      Saved::onceSet};
inline const ProfileKey<std::optional<DynamicChallenge>> currentDynamicChallenge{"currentDynamicChallenge",
                                                                                 Saved::onceSet};
inline const ProfileKey<std::optional<ChallengeProgress>> previousChallengeProgress{"previousChallengeProgress",
                                                                                    Saved::onceSet};
// Optional, so that having no previous challenge is not mistaken for index 0.
inline constexpr ProfileKey<std::optional<int>> previousChallengeIndex{"previousChallengeIndex", Saved::onceSet};
inline constexpr ProfileKey<int> currentChallengeRuns{"currentChallengeRuns"};
inline constexpr ProfileKey<int> challengesSkipped{"challengesSkipped"};
inline constexpr ProfileKey<int> autoSkippedChallenges{"autoSkippedChallenges"};
inline constexpr ProfileKey<bool> newChallenge{"newChallenge", Saved::onceSet};
inline constexpr ProfileKey<bool> lastRunChallengeCompleted{"lastRunChallengeCompleted", Saved::onceSet};
inline constexpr ProfileKey<bool> lastRunChallengeSkipped{"lastRunChallengeSkipped", Saved::onceSet};
inline constexpr ProfileKey<bool> currencyChallengeRewardNotGranted{"currencyChallengeRewardNotGranted",
                                                                    Saved::onceSet};
inline constexpr ProfileKey<bool> challenge4MissingStarsAdded{"challenge4MissingStarsAdded", Saved::onceSet};
inline constexpr ProfileKey<bool> challenge7MissingStarsAdded{"challenge7MissingStarsAdded", Saved::onceSet};
// Player finds a record by its place: type 3 is the entry at index 2, and a type outside the list
// counts as not request-only. Taking out or reordering entries would therefore give the later
// types the wrong records.
inline const ProfileKey<std::vector<AchievementRecord>> achievements{"achievements"};

// The daily reward and its reminder.
inline const ProfileKey<std::vector<DailyRewardDay>> dailyRewards{"dailyRewards", Saved::onceSet};
// Optional, as the other times here are, so that a time never noted differs from second 0.
inline constexpr ProfileKey<std::optional<UnixSeconds>> dailyRewardGenerateTime{"dailyRewardGenerateTime",
                                                                                Saved::onceSet};
// Player sets this together with the granted mark of the day in dailyRewards. A day outside the
// calendar changes neither.
inline constexpr ProfileKey<std::optional<UnixSeconds>> lastTimeDailyRewardGranted{"lastTimeDailyRewardGranted",
                                                                                   Saved::onceSet};
inline constexpr ProfileKey<bool> dailyRewardsNotificationQuestion{"dailyRewardsNotificationQuestion", Saved::always,
                                                                   true};
inline constexpr ProfileKey<bool> dailyRewardsNotificationEnabled{"dailyRewardsNotificationEnabled"};
inline constexpr ProfileKey<bool> askForLocalNotifications{"askForLocalNotifications", Saved::always, true};

// The free gift.
inline constexpr ProfileKey<int> freeGiftIndex{"freeGiftIndex", Saved::onceSet, 1}; // of the next one
// Player never lets the start lie after now. With 5000 saved and the clock at 3000 the wait begins
// again at 3000, and a gift that takes 600 seconds is ready at 3600. That correction is saved
// soon, while a first start waits for the next flush.
inline constexpr ProfileKey<std::optional<UnixSeconds>> freeGiftTimestamp{"freeGiftTimestamp",
                                                                          Saved::onceSet}; // when its wait began
// While this holds a time, Player::getFreeGiftData answers with no gift, even if
// chooseFreeGiftData has one waiting.
inline constexpr ProfileKey<std::optional<UnixSeconds>> freeGiftTimestampUnlock{
    "freeGiftTimestampUnlock", Saved::onceSet}; // set after the last one
inline constexpr ProfileKey<bool> freeGiftShown{"freeGiftShown", Saved::onceSet};

// Ads and videos.
inline constexpr ProfileKey<bool> adsDisabled{"adsDisabled", Saved::onceSet};
inline constexpr ProfileKey<int> gameOverSinceLastAd{"gameOverSinceLastAd"};
inline constexpr ProfileKey<int> gameOverSinceLastFreeVideoReward{"gameOverSinceLastFreeVideoReward"};
inline constexpr ProfileKey<bool> freeVideoRewardIgnored{"freeVideoRewardIgnored", Saved::onceSet};
inline constexpr ProfileKey<std::optional<UnixSeconds>> lastFreeGiftAdWatchTime{"lastFreeGiftAdWatchTime",
                                                                                Saved::onceSet};
inline constexpr ProfileKey<std::optional<int>> videosWatched{"videosWatched", Saved::onceSet};
inline constexpr ProfileKey<std::optional<int>> firstVideoWatchedDay{"firstVideoWatchedDay", Saved::onceSet};
inline constexpr ProfileKey<bool> eventSent{"eventSent", Saved::onceSet};

// The stores and the game network.
inline constexpr ProfileKey<int> rateUsGameCount{"rateUsGameCount"};
inline constexpr ProfileKey<bool> appRated{"appRated"};
inline constexpr ProfileKey<bool> gameServicesLoginDenied{"gameServicesLoginDenied", Saved::onceSet};
// An absent list and an empty one are different values, so test the optional before counting its
// entries.
inline const ProfileKey<std::optional<std::vector<NetworkAchievement>>> achievementsList{"achievementsList",
                                                                                         Saved::notReadBack};

} // namespace tombrelle::keys
