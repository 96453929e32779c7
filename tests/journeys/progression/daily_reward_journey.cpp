#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"
#include "support/time_zone.hpp"

#include <set>

namespace tombrelle::test {
namespace {

// A player who lives where the clocks go forward in the night to 28 March.
class DailyRewardJourney : public MenuJourney {
protected:
    DailyRewardJourney() {
        isDailyRewardTaken = false;
        options.now = at(3, 25, 10);
    }

    static UnixSeconds at(int month, int day, int hour, int minute = 0) {
        return localMoment(month, day, hour, minute);
    }

    UnixSeconds now() { return game().app().modules().core.platform.clock.now(); }

    // Closes the game and opens it again at that moment; if the menu does not offer the day's reward then, the
    // player comes back to it from another app, which is when the menu looks again. Answers what the visit brought.
    int visitAt(UnixSeconds moment) {
        const int before = stars();
        game().restart(moment - now());
        game().wait(startUpTime);
        answerDialogs();
        if (!menuFlags().dailyRewardScreenShown) {
            game().suspend();
            game().resume();
            game().wait(6000);
        }
        if (menuFlags().dailyRewardScreenShown) {
            game().back();
            game().wait(1000);
            answerDialogs();
        }
        return stars() - before;
    }

    // Opens the menu of a player who has not had today's reward yet, and answers whether its screen has come.
    bool openOnTheDailyReward() {
        openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
        answerDialogs();
        if (!menuFlags().dailyRewardScreenShown) {
            game().suspend();
            game().resume();
        }
        return game().waitUntil([&] { return menuFlags().dailyRewardScreenShown; }, 5000);
    }

    void answerDialogs() {
        while (game().dialog()) {
            game().answer(1);
            game().wait(500);
        }
    }

    TimeZone zone{berlin};
};

INSTANTIATE_TEST_SUITE_P(On, DailyRewardJourney, phones);

TEST_P(DailyRewardJourney, FiveDaysAcrossRestartsThenAMissedDayAndAClockSetBack) {
    openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
    const auto& rewards = properties::dailyRewardsDaysRewards;
    const auto secretCharacters = [this] { return game().player().getCharactersToUnlockByDailyReward().size(); };
    const std::size_t secretsBefore = secretCharacters();

    EXPECT_EQ(visitAt(at(3, 25, 11)), rewards[0]);
    EXPECT_EQ(visitAt(at(3, 25, 20)), 0) << "one a day";
    EXPECT_EQ(visitAt(at(3, 26, 9)), rewards[1]);
    EXPECT_EQ(visitAt(at(3, 26, 8)), 0) << "the clock set back an hour";
    EXPECT_EQ(visitAt(at(3, 27, 23, 30)), rewards[2]);
    EXPECT_EQ(visitAt(at(3, 28, 0, 30)), rewards[3]) << "the night the clocks go forward";
    EXPECT_EQ(visitAt(at(3, 29, 0, 15)), 0) << "the fifth day brings a secret character";
    EXPECT_EQ(secretCharacters(), secretsBefore - 1);
    EXPECT_TRUE(game().player().ownsCharacter(game().player().getValue(keys::chosenCharacter)));

    EXPECT_EQ(visitAt(at(3, 30, 10)), rewards[0]) << "five days are over";
    EXPECT_EQ(visitAt(at(4, 1, 10)), rewards[0]) << "a day was missed";
    EXPECT_EQ(visitAt(at(3, 31, 23)), 0) << "the clock set back to the evening before";
    EXPECT_EQ(visitAt(at(4, 2, 9)), rewards[1]);
    EXPECT_TRUE(isAtRestAndPlayable());
}

// However far back the clock is set before the calendar began, the days claimed stay claimed and nothing is paid
// meanwhile; the next day of the streak comes when its own day does.
TEST_P(DailyRewardJourney, AClockSetBackBeforeTheStartKeepsTheStreakHoweverFar) {
    openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
    const auto& rewards = properties::dailyRewardsDaysRewards;
    EXPECT_EQ(visitAt(at(3, 25, 11)), rewards[0]);
    EXPECT_EQ(visitAt(at(3, 26, 11)), rewards[1]);
    for (const int day : {24, 23, 22, 15})
        EXPECT_EQ(visitAt(at(3, day, 11)), 0) << "the clock set back to " << day << " March";
    EXPECT_EQ(visitAt(at(3, 27, 11)), rewards[2]);
}

TEST_P(DailyRewardJourney, TheCounterCountsTheDaysStarsUp) {
    ASSERT_TRUE(openOnTheDailyReward());
    const int before = stars();
    const int after = before + properties::dailyRewardsDaysRewards[0];

    // The figures that the counter shows, frame by frame, until a while after the claim.
    std::set<int> shown;
    const auto note = [&] {
        game().step();
        const Sight sight = game().look();
        const SeenObject* const counter = sight.named("starsCounter");
        const auto isFigure = [](const std::string& text) {
            return !text.empty() &&
                   std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
        };
        for (const SeenObject& seen : sight.objects)
            if (counter && isFigure(seen.text) && counter->bounds.contains(seen.bounds.center()))
                shown.insert(std::stoi(seen.text));
    };
    while (game().now() < 60'000 && !(stars() == after && game().buttonsOn()))
        note();
    for (const double end = game().now() + 2000; game().now() < end;)
        note();
    EXPECT_TRUE(shown.contains(after));
    EXPECT_TRUE(std::ranges::any_of(shown, [&](int figure) { return figure > before && figure < after; }))
        << "the counter jumped from " << before << " to " << after;
}

TEST_P(DailyRewardJourney, AScreenLeftOpenOverMidnightHandsOverTheNextDay) {
    options.now = at(3, 25, 23, 59) + 30;
    ASSERT_TRUE(openOnTheDailyReward());
    const int before = stars();
    game().wait(3000);
    EXPECT_EQ(stars(), before + properties::dailyRewardsDaysRewards[0]);

    ASSERT_TRUE(game().waitUntil(
        [&] {
            return stars() == before + properties::dailyRewardsDaysRewards[0] + properties::dailyRewardsDaysRewards[1];
        },
        60'000));
    EXPECT_TRUE(menuFlags().dailyRewardScreenShown);
    game().wait(2000);
    game().back();
    game().wait(1000);
    answerDialogs();
    EXPECT_TRUE(isAtRestAndPlayable());
}

// A player well up the ladder comes back from another app, and the cross-promotion button slides in: that is no reason
// to put off the day's reward.
TEST_P(DailyRewardJourney, TheDaysRewardComesOnResumeAsTheCrossPromotionSlidesIn) {
    openMenu({{"freeGiftIndex", 7}}); // no gift in the slot, which would keep the promotion out
    answerDialogs();
    game().wait(startUpTime); // the promotion's offer has come in
    ASSERT_FALSE(menuFlags().dailyRewardScreenShown);
    ASSERT_FALSE(game().sees("crossPromoButton"));
    game().suspend();
    game().resume();
    EXPECT_TRUE(game().waitUntil([&] { return menuFlags().dailyRewardScreenShown; }, 5000));
    game().wait(1000);
    EXPECT_TRUE(game().sees("crossPromoButton")) << "it slid in all the same";
}

// The day's first run adds to the completion, and the menu that comes back opens the day's reward over the statistics
// button: what the run added is played there once the screen has closed.
TEST_P(DailyRewardJourney, TheFirstRunsGainOnTheStatisticsButtonWaitsForTheRewardScreen) {
    openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
    answerDialogs();
    ASSERT_FALSE(menuFlags().dailyRewardScreenShown);
    playRun(20);
    GainSightings seen;
    const auto behindTheScreen = [this] { return menuFlags().dailyRewardScreenShown; };
    watchStatisticsGain(4000, behindTheScreen, seen);
    ASSERT_TRUE(menuFlags().dailyRewardScreenShown);
    game().back();
    watchStatisticsGain(1000, behindTheScreen, seen);
    answerDialogs();
    watchStatisticsGain(4000, behindTheScreen, seen);
    EXPECT_EQ(seen.covered, 0);
    EXPECT_GT(seen.inTheOpen, 0);
}

} // namespace
} // namespace tombrelle::test
