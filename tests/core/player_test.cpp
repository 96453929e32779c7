/*
 * Drives a Player on a test profile through loading, runs, statistics, completion, upgrades,
 * gifts, challenges and daily rewards. Many tests put saved values in place with setValue or
 * editValue and then ask one method for its answer, so they need no real play to reach a state.
 * Time moves only when a test changes the profile's clock, and events are heard through a scope on
 * the same loop as the profile. A run is either a single setBestScore or a beginRun followed by
 * pickups and one or more recordFall calls.
 */
#include "core/events/analytics_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/profile/achievement_json.hpp"
#include "core/properties/ladder.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

constexpr UnixSeconds oneDay = 24 * 60 * 60;

class PlayerTest : public testing::Test {
protected:
    // Writes the ids straight into the saved table. Ids that are there already, such as the two a
    // new profile owns, may be passed again.
    void own(const CharacterList& list) {
        for (const CharacterDefinition* character : list)
            player.editValue(keys::charactersTable).insert(character->id);
    }

    // The order of these members matters: the scope and the profile are built on the loop, and
    // player refers into the profile.
    EventLoop loop;
    Scope scope{loop};
    TestProfile profile{loop};
    Player& player = profile.player;
};

TEST_F(PlayerTest, SavedValuesThatCannotBeFallBackToTheirDefaults) {
    // Each field is judged alone: a wrong type, an impossible number or a bad list entry costs
    // only that field, and the good totalScore of 44 is kept.
    const TestProfile odd(loop, R"({
        "currencyCounter": "plenty", "bestScore": 1e30, "timesPlayed": -1, "sound": [], "firstLaunch": 0,
        "top10Scores": [1, null], "achievements": {"a": 1}, "previousChallengeProgress": false,
        "lastChallengeType": "", "dailyRewards": [3], "freeGiftIndex": 0, "powerupsUnlockedData": [9, -1, 2, 0, 0],
        "chosenCharacter": 999, "charactersTable": {"1": true, "2": true, "7": true, "999": true, "x": true},
        "totalScore": 44})");
    const Player& loaded = odd.player;
    EXPECT_EQ(loaded.getValue(keys::currencyCounter), 125);
    EXPECT_EQ(loaded.getBestScore(), 0);
    EXPECT_EQ(loaded.getTimesPlayed(), 0);
    EXPECT_TRUE(loaded.getValue(keys::sound));
    EXPECT_TRUE(loaded.getValue(keys::firstLaunch));
    EXPECT_THAT(loaded.getValue(keys::top10Scores), ElementsAre());
    EXPECT_FALSE(loaded.getValue(keys::previousChallengeProgress));
    EXPECT_EQ(loaded.getValue(keys::freeGiftIndex), 1);
    // Levels are mended one by one instead of dropping the list: 9 is cut to 5, -1 is raised to 0,
    // and the last power-up has at least level 1.
    EXPECT_THAT(loaded.getValue(keys::powerupsUnlockedData).levels, ElementsAre(5, 0, 2, 0, 1));
    // The unknown id 999 is lost both as the choice and from the table, while 7 survives beside
    // it.
    EXPECT_EQ(loaded.chosenCharacter().id, defaultCharacterId);
    EXPECT_THAT(loaded.getValue(keys::charactersTable), ElementsAre(1, 2, 7));
    EXPECT_EQ(loaded.getTotalScore(), 44);
}

// A profile saved before completions were counted for the analytics has no such mark, and had reported them all.
TEST(AchievementRecords, AMissingAnalyticsMarkIsTakenFromTheSuccessAndSurvivesASave) {
    // A mark that is present wins over the success. The third row also proves that saving writes
    // the mark: were it left out, reading again would turn false into true.
    const std::pair<std::string, bool> cases[] = {{R"("success": true)", true},
                                                  {R"("success": false)", false},
                                                  {R"("success": true, "analyticsReported": false)", false},
                                                  {R"("success": true, "analyticsReported": true)", true}};
    for (const auto& [fields, reported] : cases) {
        SCOPED_TRACE(fields);
        const auto record = fromJson<AchievementRecord>(Json::parse(R"({"objective": "score", )" + fields + "}"));
        EXPECT_EQ(record.analyticsReported, reported);
        EXPECT_EQ(fromJson<AchievementRecord>(asJson(record)).analyticsReported, reported) << "written and read again";
    }
}

TEST_F(PlayerTest, FinishedRunsFeedTheScoreStatistics) {
    player.setBestScore(12);
    EXPECT_TRUE(player.getValue(keys::newBestScore));
    // Equalling the best is not a new best, so the flag goes off again.
    player.setBestScore(12);
    EXPECT_FALSE(player.getValue(keys::newBestScore));

    for (int score = 1; score <= 9; ++score)
        player.setBestScore(score);
    // Eleven runs were made, so the 1 drops out of the top ten but stays among the hundred. The
    // total is 12 + 12 + 45 = 69, and 69 / 11 rounds to 6.3.
    EXPECT_THAT(player.getValue(keys::top10Scores), ElementsAre(12, 12, 9, 8, 7, 6, 5, 4, 3, 2));
    EXPECT_EQ(player.getValue(keys::top100Scores).size(), 11);
    EXPECT_EQ(player.getTotalScore(), 69);
    EXPECT_DOUBLE_EQ(player.getAverageScore(1), 6.3);
    EXPECT_EQ(player.getTodaysBestScore(), 12);

    // The best of the day follows the clock: the 3 counts alone on the next day, and a day without
    // a run gives 0, while the overall best stays 12.
    profile.clock.time += oneDay;
    player.setBestScore(3);
    EXPECT_EQ(player.getTodaysBestScore(), 3);
    EXPECT_EQ(player.getBestScore(), 12);
    profile.clock.time += oneDay;
    EXPECT_EQ(player.getTodaysBestScore(), 0);
}

// A revived run falls twice and counts once: its second fall takes the place of the first, and the next run counts
// anew.
TEST_F(PlayerTest, ARevivedRunCountsOnceWithItsLastFall) {
    player.setBestScore(10);
    player.beginRun();
    player.handleStatistics(PickupKind::star);
    player.recordFall(12);
    player.handleStatistics(PickupKind::star);
    player.recordFall(14);
    EXPECT_EQ(player.getTimesPlayed(), 2);
    // 10 + 14, over two runs; the fall at 12 leaves no trace in the total, the average or the
    // lists.
    EXPECT_EQ(player.getTotalScore(), 24);
    EXPECT_DOUBLE_EQ(player.getAverageScore(), 12);
    EXPECT_EQ(player.getBestScore(), 14);
    EXPECT_TRUE(player.getValue(keys::newBestScore));
    EXPECT_THAT(player.getValue(keys::top10Scores), ElementsAre(14, 10));
    EXPECT_THAT(player.getValue(keys::top100Scores), ElementsAre(14, 10));
    // The star picked up before the first fall still belongs to the run, so it ends with two.
    EXPECT_THAT(player.getValue(keys::top10Stars), ElementsAre(2, 0));

    // beginRun parts this fall from the last one, so the 3 is added to the list and does not take
    // the place of the 14.
    player.beginRun();
    player.resetSession();
    player.recordFall(3);
    EXPECT_EQ(player.getTimesPlayed(), 3);
    EXPECT_EQ(player.getBestScore(), 14) << "the best of an earlier run stays";
    EXPECT_FALSE(player.getValue(keys::newBestScore));
    EXPECT_THAT(player.getValue(keys::top10Scores), ElementsAre(14, 10, 3));
}

TEST_F(PlayerTest, PickupsAreTalliedForEachRun) {
    player.setValue(keys::timesPlayed, 3);
    player.setValue(keys::averageCurrency, 2);
    player.handleStatistics(PickupKind::star);
    // An average of 2 over 3 runs is 6 stars; this star makes 7, and the run under way counts as
    // the fourth, so 7 / 4 = 1.75.
    EXPECT_DOUBLE_EQ(player.getValue(keys::averageCurrency), 1.75);

    player.handleStatistics(PickupKind::star);
    player.handleStatistics(PickupKind::powerup);
    player.setBestScore(5);
    // Clears the tallies of the run, so the next one enters 0 in both lists. The lifetime count in
    // starsPickedUp is left alone.
    player.resetSession();
    player.setBestScore(5);
    EXPECT_THAT(player.getValue(keys::top10Stars), ElementsAre(2, 0));
    EXPECT_THAT(player.getValue(keys::top10Powerups), ElementsAre(1, 0));
    EXPECT_EQ(player.getValue(keys::starsPickedUp), 2);
}

TEST_F(PlayerTest, DynamicTargetsGrowFromAStatistic) {
    player.setValue(keys::top10Scores, {30, 10});
    player.setValue(keys::top100Scores, {30, 10, 2});
    // A decoy: the averageScore target below is worked out from the top100 list, (30 + 10 + 2) / 3
    // = 14, and not from this value.
    player.setValue(keys::averageScore, 99);
    player.setValue(keys::bestScore, 30);

    struct Case {
        const char* statistic;
        double number;
        int step;
        int target;
    };
    // A whole number is added to the statistic and a fraction multiplies it: with a top average of
    // 20, 3 gives 23 and 1.5 gives 30. The step then rounds, 23 to 25 by fives. Nothing goes below
    // 1, neither 20 - 25 nor an average of no stars at all, even where the step is 5.
    for (const Case& c : {Case{"averageTopScore", 3, 1, 23},
                          {"averageTopScore", 1.5, 1, 30},
                          {"averageTopScore", 3, 5, 25},
                          {"averageTopScore", -25, 1, 1},
                          {"averageScore", 0.5, 1, 7},
                          {"bestScore", -2, 1, 28},
                          {"averageTopCurrency", 1.5, 5, 1}})
        EXPECT_EQ(player.getValueMultiplied(c.number, {.dynamic = c.statistic, .roundValueToNearest = c.step}),
                  c.target)
            << c.statistic << ' ' << c.number;
}

TEST_F(PlayerTest, CompletionRunsFromNothingToEverything) {
    int posted = -1;
    scope.listen(saveProgressLeaderBoardEvent, [&](const LeaderboardScore& score) { posted = score.value; });
    EXPECT_EQ(player.getStatsTotalCompleted(), 0);

    // A reference into the player's own data, so the later changes through it count without
    // another setValue.
    auto& achievements = player.editValue(keys::achievements);
    achievements.resize(3);
    achievements[0].success = true;
    achievements[1].incremental = 3;
    achievements[1].currentValue = 1;
    achievements[1].currentIncremental = 2;
    player.setValue(keys::lastCompletedChallengeIndex, properties::allChallengesCount / 3);
    player.setValue(keys::powerupsUnlockedData, {{5, 1, 0, 0, 1}});
    // The second record counts 2 of 3 from currentIncremental, not 1 from currentValue, and is
    // rounded to 67: (100 + 67 + 0) / 3 = 55.67.
    EXPECT_DOUBLE_EQ(player.getAchievementsStats(), 55.67);
    EXPECT_DOUBLE_EQ(player.getChallengesStats(), 33);
    // 6 levels of 24: the last power-up's first level, which it has from the start, is left out on
    // both sides.
    EXPECT_DOUBLE_EQ(player.getPowerupsStats().percentage, 25);
    player.updateProgressLeaderboard();
    // The four parts are 55.67, 33, 25 and 0 for the characters, as the two owned from the start
    // earn nothing. Their mean of 28.4 is posted in tenths.
    EXPECT_EQ(posted, 284);

    achievements[1].success = achievements[2].success = true;
    player.setValue(keys::lastCompletedChallengeIndex, properties::allChallengesCount);
    player.setValue(keys::powerupsUnlockedData, {{5, 5, 5, 5, 5}});
    for (const CharacterDefinition& character : profile.characters.charactersGetAllData())
        own({&character});
    EXPECT_TRUE(player.getPowerupsStats().allUnlocked);
    EXPECT_EQ(player.getStatsTotalCompleted(), 100);
}

TEST_F(PlayerTest, OnlyDrawnCharactersCountTowardsAllUnlocked) {
    // The count is text padded to three digits.
    EXPECT_EQ(player.getUnlockedCharactersCount(), "002");
    EXPECT_FALSE(player.checkIfAllCharactersUnlocked());

    for (const CharacterDefinition& character : profile.characters.charactersGetAllData())
        if (character.categoryIdx <= CategoryId::epic && !character.like)
            own({&character});
    EXPECT_TRUE(player.checkIfAllCharactersUnlocked());
    EXPECT_EQ(player.prepareCharacterChallenges(), profile.characters.inCategory(CategoryId::challenges));

    // This list is taken before the first secret is owned and keeps it. The daily reward passes
    // over owned secrets, but the index counts them and starts at 1, so the second secret has
    // index 2.
    const CharacterList secrets = player.getSecretCharactersList();
    own({secrets.at(0)});
    EXPECT_EQ(player.getCharactersToUnlockByDailyReward().front(), secrets.at(1));
    EXPECT_EQ(player.getSecretCharacterIndex(secrets.at(1)->name), 2);
    EXPECT_EQ(player.getSecretCharacterIndex(player.chosenCharacter().name), std::nullopt);
}

TEST_F(PlayerTest, AnUpgradeIsOfferedAtItsPriceAndAdvertisedAboveIt) {
    // Only starFest can still rise, and its level of 2 is also the index of its next price.
    player.setValue(keys::powerupsUnlockedData, {{5, 5, 2, 5, 5}});
    const int price = profile.powerups[PowerupId::starFest].pricesList[2];

    player.setValue(keys::currencyCounter, price - 1);
    EXPECT_EQ(player.getPowerupToUpgrade(), nullptr);
    player.setValue(keys::currencyCounter, price);
    EXPECT_EQ(player.getPowerupToUpgrade(), &profile.powerups[PowerupId::starFest]);
    // With exactly the price in hand the upgrade is offered, but both of these checks ask for more
    // than the price.
    EXPECT_FALSE(player.canAffordPowerup() || player.canAffordMostExpensivePowerup());
    player.setValue(keys::currencyCounter, price + 1);
    EXPECT_TRUE(player.canAffordPowerup() && player.canAffordMostExpensivePowerup());

    player.setValue(keys::powerupsUnlockedData, {{1, 0, 0, 4, 1}});
    EXPECT_EQ(player.getPowerupToUpgrade(), &profile.powerups[PowerupId::slowMotion]);
    // Here the two part ways: one upgrade is within reach, the dearest is not.
    EXPECT_FALSE(player.canAffordMostExpensivePowerup());

    player.setValue(keys::powerupsUnlockedData, {{5, 5, 5, 5, 5}});
    EXPECT_FALSE(player.canAffordPowerup() || player.canAffordMostExpensivePowerup());
}

TEST_F(PlayerTest, TheFreeGiftWaitsFromItsFirstChoiceUntilTheSeriesEnds) {
    // Turns a missing gift into 0, so a comparison fails plainly instead of reading an empty
    // optional.
    const auto readyTime = [](const std::optional<WaitingGift>& gift) { return gift ? gift->readyTime : 0; };
    const UnixSeconds first = profile.clock.time + properties::freeGiftData[0].time;
    EXPECT_FALSE(player.getFreeGiftData());
    EXPECT_EQ(readyTime(player.chooseFreeGiftData()), first);
    profile.clock.time += 50;
    // Choosing again 50 seconds later returns the gift already waiting and does not restart its
    // time.
    EXPECT_EQ(readyTime(player.chooseFreeGiftData()), first);
    EXPECT_EQ(readyTime(player.getFreeGiftData()), first);

    // A gift whose time is exactly now no longer waits. Index 7 then lies past the series, so
    // nothing can be chosen.
    player.setValue(keys::freeGiftTimestampUnlock, profile.clock.time);
    EXPECT_FALSE(player.getFreeGiftData());
    player.setValue(keys::freeGiftIndex, 7);
    EXPECT_FALSE(player.chooseFreeGiftData());
}

TEST_F(PlayerTest, EveryFifthChallengeBringsACharacter) {
    // The index is that of the last completed challenge, so the characters come with challenges 1,
    // 6, 11 and 16.
    for (const int index : {0, 1, 3, 4, 5, 6, 10, 13, 15}) {
        player.setValue(keys::lastCompletedChallengeIndex, index);
        EXPECT_EQ(player.getNextChallengeReward() == ChallengeReward::character, index % 5 == 0) << index;
    }
}

TEST_F(PlayerTest, ASkipIsOfferedSoonerForChallengesOfSeveralRuns) {
    // Finds the smallest number of tries at which a skip is offered, or -1 if there is none below
    // 100. The saved run count is one higher than the tries, and the last completed challenge one
    // lower than the number being played.
    const auto triesBeforeSkip = [this](const ChallengeProgress& progress, int challengeNumber) {
        player.setValue(keys::currentChallengeProgressOpt, progress);
        player.setValue(keys::lastCompletedChallengeIndex, challengeNumber - 1);
        for (int tries = 0; tries < 100; ++tries) {
            player.setValue(keys::currentChallengeRuns, tries + 1);
            if (player.canSkipChallenge())
                return tries;
        }
        return -1;
    };
    const int from = properties::challengeNumberRequiredForSkip;
    const auto& thresholds = properties::challengeRunAmountRequiredForSkip;

    // The fields add up from line to line, so the order of these checks matters: runs in a row are
    // tested with three runs already set, and completion overrides them all.
    ChallengeProgress progress;
    EXPECT_EQ(triesBeforeSkip(progress, from - 1), -1);
    EXPECT_EQ(triesBeforeSkip(progress, from), thresholds.any);
    progress.runsAmount = 3;
    EXPECT_EQ(triesBeforeSkip(progress, from), thresholds.severalRuns);
    progress.continuousRuns = true;
    EXPECT_EQ(triesBeforeSkip(progress, from), thresholds.runsInARow);
    progress.allChallengesCompleted = true;
    EXPECT_EQ(triesBeforeSkip(progress, from), -1);
}

TEST_F(PlayerTest, AClaimedDayIsMarkedTimedAndReported) {
    int reported = 0;
    scope.listen(eventTypeGADailyRewardGranted, [&](const GADailyRewardGranted& granted) { reported = granted.day; });
    player.setValue(keys::dailyRewards, {{30, 1}, {50, 2}});

    // Takes the day's number, not its place in the list: 2 marks the second entry.
    player.dailyRewardGranted(2);
    EXPECT_THAT(player.getValue(keys::dailyRewards), ElementsAre(DailyRewardDay{30, 1}, DailyRewardDay{50, 2, true}));
    EXPECT_EQ(player.getValue(keys::lastTimeDailyRewardGranted), profile.clock.time);
    EXPECT_EQ(reported, 2);
}

} // namespace
} // namespace tombrelle::test
