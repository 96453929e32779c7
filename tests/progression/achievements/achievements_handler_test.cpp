/*
 * Runs the achievements handler on the game's own definitions, from launch through scoring and run
 * ends to banners, reports and analytics. The fixture sends the events a run would send and plays
 * the network: it notes each reported id and, while isAnswering is set, calls back at once. That
 * callback matters, because the handler sends the next report only after the last was answered.
 * Tests set the player's state first, then launch, and read the results from the player's stored
 * records.
 */
#include "core/build_settings.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/events/run_events.hpp"
#include "core/properties/rewards.hpp"
#include "core/state/flags.hpp"
#include "progression/achievements/achievements_handler.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

// The game's own achievements, with a game network that answers at once and a banner that asks for nothing.
class Achievements : public testing::Test, public TestToolkit {
public:
    static constexpr int warmingUp = 1;   // 15 points in one run
    static constexpr int thirteen = 6;    // a run that ends on 13 exactly
    static constexpr int stargazer = 11;  // 50 stars in all
    static constexpr int upForIt = 20;    // 10 challenges, seeded at every launch
    static constexpr int surpriseMe = 28; // a run with a character left to chance

    Achievements() {
        // Set by default because points scored before the tutorial is completed do not count.
        player.setValue(keys::tutorialCompleted, true);
        for (const auto* event : {&unlockAchievementEvent, &unlockIncrementalAchievementEvent})
            scope.listen(*event, [this](const AchievementReport& report) {
                reported.push_back(report.typeId);
                if (isAnswering)
                    callIfSet(report.callback);
            });
    }

    // Comes after a test has prepared the player, as loading already settles what the stored state
    // has earned. The run and challenge flags may still change later, and the handler is expected
    // to notice.
    void launch() {
        handler.emplace(AchievementNeeds{toolkit, player, device, settings, run, challenges});
        handler->loadAchievementData();
    }

    // Sends single points, so a total passes through each value on the way; one event worth 15
    // would skip the 13 that some tests look for.
    void score(int points) {
        run.inGame = true;
        for (int point = 0; point < points; ++point)
            events.dispatch(eventTypeScoreEarned, {.value = 1});
    }

    // The event goes out while inGame is still true, and the flag falls afterwards. A sign-in is
    // judged by that flag.
    void endRun() {
        events.dispatch(eventTypeRunOver);
        run.inGame = false;
    }

    // Type ids start at 1 and the list at 0. An id outside the list makes at() throw.
    AchievementRecord& record(int typeId) { return player.editValue(keys::achievements).at(typeId - 1); }

    BuildSettings settings = BuildSettings::ofThisBuild();
    RunFlags run;
    ChallengeFlags challenges;
    std::optional<AchievementsHandler> handler;
    std::vector<int> reported;
    bool isAnswering = true;
    // Declared last and so destroyed first: its listeners write to reported and must be gone
    // before it.
    Scope scope{engine};
};

TEST_F(Achievements, ASignInDuringARunReportsButSettlesNothing) {
    launch();
    score(13);
    ASSERT_TRUE(record(thirteen).waitingForRunOverToCompleteChallenge);

    // With inGame true this must leave the 13 points and the waiting flag alone, as the run may
    // still go past 13.
    events.dispatch(eventTypeSimRunOverListener);
    EXPECT_FALSE(record(thirteen).success);
    EXPECT_TRUE(record(thirteen).waitingForRunOverToCompleteChallenge);
    EXPECT_EQ(record(warmingUp).currentValue, 13);

    // 13 + 2 = 15 earns the one achievement and spoils the other, which is blocked until the run
    // ends and then starts again from 0.
    score(2);
    EXPECT_TRUE(record(warmingUp).success);
    EXPECT_TRUE(record(thirteen).blockedUntilRunOverEvent);
    endRun();
    EXPECT_FALSE(record(thirteen).success);
    EXPECT_EQ(record(thirteen).currentValue, 0);
}

TEST_F(Achievements, OutsideARunASignInSettlesAsARunOverWould) {
    launch();
    score(13);
    run.inGame = false; // the game was left in the middle of the run
    // Now it counts as the end of the run: exactly 13 is a success, while 13 of the 15 points is
    // too few and falls back to 0.
    events.dispatch(eventTypeSimRunOverListener);
    EXPECT_TRUE(record(thirteen).success);
    EXPECT_EQ(record(warmingUp).currentValue, 0);
}

TEST_F(Achievements, NothingOfTheTutorialCounts) {
    player.setValue(keys::tutorialCompleted, false);
    launch();
    events.dispatch(eventTypeGameStarted, {.character = 2, .randomCharacter = true});
    EXPECT_TRUE(record(surpriseMe).success) << "who plays is noted all the same";
    score(15);
    // The flag turns before the run ends, so its value at that moment cannot decide: this run
    // began in the tutorial and its end must not count either.
    player.setValue(keys::tutorialCompleted, true);
    endRun();
    EXPECT_FALSE(record(warmingUp).success);
    EXPECT_EQ(record(9).currentIncremental, 0) << "nor is its end";
    score(15);
    EXPECT_TRUE(record(warmingUp).success);
}

TEST_F(Achievements, AnAchievementDoneAtLaunchGetsNoBannerAndStillReachesTheService) {
    // Ten completed challenges are just what upForIt asks for, so it is done as soon as the data
    // is loaded.
    player.setValue(keys::lastCompletedChallengeIndex, 10);
    launch();
    ASSERT_TRUE(record(upForIt).success && record(upForIt).initialCheckCompleted);

    int answers = 0;
    // Without sended the request is answered at once and no banner appears, but the record is
    // marked requestOnly so that the report is still made later.
    events.dispatch(eventTypeShowAchievementCompletedBar, {.typeId = upForIt, .callback = [&] { ++answers; }});
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(find("achievementBanner"));
    EXPECT_TRUE(record(upForIt).popupShown);
    EXPECT_TRUE(record(upForIt).requestOnly) << "nobody was signed in to hear of it";
    EXPECT_TRUE(player.achievementSendEventOnly(upForIt));

    // Leaves only what the sign-in sends, which must be a single report.
    reported.clear();
    events.dispatch(eventTypeSimRunOverListener);
    EXPECT_EQ(std::ranges::count(reported, upForIt), 1);

    // With sended set the network knows of it, and requestOnly is cleared.
    events.dispatch(eventTypeShowAchievementCompletedBar,
                    {.typeId = upForIt, .callback = [&] { ++answers; }, .sended = "player"});
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(record(upForIt).requestOnly);
}

TEST_F(Achievements, OneBannerAtATimeAndItsFlagsSayWhetherTheReportIsMade) {
    launch();
    score(15);
    for (const std::optional<std::string>& sended :
         {std::optional<std::string>(), std::optional<std::string>("player")}) {
        const bool requestOnly = !sended;
        // Both rounds use the same record, and the first must not influence the second.
        record(warmingUp).popupShown = false;
        int answers = 0;
        const auto ask = [&, sended = sended] {
            events.dispatch(eventTypeShowAchievementCompletedBar,
                            {.typeId = warmingUp, .callback = [&] { ++answers; }, .sended = sended});
        };
        ask();
        wait(100);
        // Asked 100 ms after the first, while its banner is still moving in. It must not add a
        // second answer.
        ask();
        EXPECT_TRUE(find("achievementBanner"));
        wait(properties::challengeCompletePopupMoveInTransTime);
        EXPECT_TRUE(showsText("Warming Up"));
        EXPECT_EQ(record(warmingUp).requestOnly, requestOnly);
        EXPECT_EQ(record(warmingUp).popupShown, !requestOnly);
        // Covers the time the banner stands and its way out, with 100 ms to spare. By then the
        // callback has run once.
        wait(properties::challengePopupMoveOutDelayTime + properties::challengeCompletePopupMoveOutTransTime + 100);
        EXPECT_FALSE(find("achievementBanner"));
        EXPECT_EQ(answers, 1) << "the second request is dropped while a banner is up";
    }
}

TEST_F(Achievements, ReportsWaitForTheChallengeCardAndThenGoFirst) {
    launch();
    score(15);
    challenges.challengeCompletedPopupShown = true;
    // While the challenge card is up, the end of the run sends nothing and the report is kept for
    // the next one.
    endRun();
    EXPECT_TRUE(reported.empty());

    challenges.challengeCompletedPopupShown = false;
    for (int star = 0; star < 3; ++star)
        events.dispatch(eventTypeCurrencyCollected);
    endRun();
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), warmingUp);
    // Three of 50 stars are progress, not a completion, so no report of them is expected here.
    EXPECT_EQ(std::ranges::count(reported, stargazer), 0) << "only Android hears of progress";
}

TEST_F(Achievements, AnUnansweredReportEndsItsBatchAndComesBackInTheNext) {
    launch();
    score(15);
    events.dispatch(eventTypeChallengeCompleted, {.value = 10, .overwrite = true});
    isAnswering = false;
    // Two achievements are due, but without an answer to warmingUp the batch goes no further. The
    // next one begins with warmingUp again and, once answered, gets to upForIt.
    endRun();
    EXPECT_EQ(reported, std::vector{warmingUp});
    isAnswering = true;
    endRun();
    EXPECT_EQ(reported, (std::vector{warmingUp, warmingUp, upForIt}));
}

// Without its banner the record is sent at every bookkeeping, and a network may want it so for ever.
TEST_F(Achievements, EachCompletionReachesTheAnalyticsOnceHoweverOftenItIsSent) {
    std::vector<std::string> completions;
    scope.listen(eventTypeGAAchievementComplete,
                 [&](const GAAchievementComplete& completion) { completions.push_back(completion.id); });
    launch();
    score(15);
    endRun();
    endRun();
    // No banner was shown for it, so both run ends send the report, while the analytics may hear
    // of it once.
    EXPECT_EQ(std::ranges::count(reported, warmingUp), 2);

    for (AchievementRecord& each : player.editValue(keys::achievements))
        if (each.typeId != thirteen && !each.success)
            each.success = each.analyticsReported = true;
    score(13);
    endRun();
    endRun();
    // Completing the last one sends "ALL" ahead of its own id, and the second run end adds
    // nothing.
    EXPECT_EQ(completions,
              (std::vector<std::string>{record(warmingUp).ids.gamecenter, "ALL", record(thirteen).ids.gamecenter}));
}

} // namespace
} // namespace tombrelle::test
