#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"
#include "support/time_zone.hpp"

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

TEST_P(DailyRewardJourney, AScreenLeftOpenOverMidnightHandsOverTheNextDay) {
    options.now = at(3, 25, 23, 59) + 30;
    openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
    answerDialogs();
    if (!menuFlags().dailyRewardScreenShown) {
        game().suspend();
        game().resume();
    }
    ASSERT_TRUE(game().waitUntil([&] { return menuFlags().dailyRewardScreenShown; }, 5000));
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

} // namespace
} // namespace tombrelle::test
