#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"

#include <ctime>

namespace tombrelle::test {
namespace {

// A player in Berlin, where the clocks go forward in the night to 28 March 2027.
class DailyRewardJourney : public MenuJourney {
protected:
    DailyRewardJourney() {
        if (const char* const zone = std::getenv("TZ"))
            zoneBefore = zone;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        isDailyRewardTaken = false;
        options.now = at(3, 25, 10);
    }
    ~DailyRewardJourney() override {
        zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    static UnixSeconds at(int month, int day, int hour, int minute = 0) {
        std::tm local{};
        local.tm_year = 2027 - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_isdst = -1;
        return std::mktime(&local);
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

    std::optional<std::string> zoneBefore;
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

} // namespace
} // namespace tombrelle::test
