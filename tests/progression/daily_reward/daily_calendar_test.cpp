/*
 * Walks a player through visits at chosen local times and checks which day of the five-day reward
 * calendar is current, whether it can be claimed and whether a new calendar was begun. The visits
 * of a story share one saved profile, so each result depends on the claims and the start time left
 * by the visits before it. Further tests cover the reward of the last day and the choice of day
 * when waiting is switched off.
 */
#include "progression/daily_reward/daily_rewards.hpp"
#include "support/test_toolkit.hpp"
#include "support/time_zone.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

// The player lives where the clocks change.
class DailyCalendarTest : public testing::Test {
public:
    static UnixSeconds at(int month, int day, int hour, int minute = 0) {
        return localMoment(month, day, hour, minute);
    }

    // Built before the body of each test runs, so the moments that `at` works out there are
    // already local to this zone.
    TimeZone zone{berlin};
    TestToolkit game;
};

// A visit to the daily reward screen, which claims the reward when it is open.
struct Visit {
    UnixSeconds when;
    int day;     // the one that is current
    bool isOpen; // its reward waits to be claimed
    bool isNewCalendar;
};

TEST_F(DailyCalendarTest, OpensOneDayAtEachLocalMidnightAndStartsOverWhenOneIsMissed) {
    // Days are counted by local midnights, not by blocks of 24 hours. When 28 March has 23 hours,
    // 00:30 on the 29th comes 47.5 hours after the start, yet it is day 3. When 31 October has 25
    // hours, 23:30 comes 48.5 hours after the start, yet it is still day 2.
    const std::vector<std::pair<std::string, std::vector<Visit>>> cases{
        {"five days in a row, then a sixth",
         {{at(1, 4, 9), 1, true, true},
          {at(1, 4, 23), 1, false, false},
          {at(1, 5, 0, 1), 2, true, false},
          {at(1, 6, 18), 3, true, false},
          {at(1, 7, 7), 4, true, false},
          {at(1, 8, 12), 5, true, false},
          {at(1, 9, 12), 1, true, true}}},
        {"a missed day", {{at(1, 4, 9), 1, true, true}, {at(1, 6, 9), 1, true, true}}},
        {"the clock set back a little", {{at(1, 4, 1), 1, true, true}, {at(1, 3, 22), 0, false, false}}},
        {"the clock set back a lot",
         {{at(1, 4, 1), 1, true, true},
          {at(1, 2, 22), -1, false, false},
          {at(1, 4, 9), 1, false, false},
          {at(1, 5, 9), 2, true, false}}},
        {"a streak seen by a clock set back two, three, four and ten days",
         {{at(1, 4, 9), 1, true, true},
          {at(1, 5, 9), 2, true, false},
          {at(1, 6, 9), 3, true, false},
          {at(1, 4, 12), 1, false, false},
          {at(1, 3, 12), 0, false, false},
          {at(1, 2, 12), -1, false, false},
          {at(1, 6, 9) - 10 * properties::secondsInOneDay, -7, false, false},
          {at(1, 7, 9), 4, true, false},
          {at(1, 8, 9), 5, true, false}}},
        {"summer time begins",
         {{at(3, 27, 12), 1, true, true}, {at(3, 28, 0, 30), 2, true, false}, {at(3, 29, 0, 30), 3, true, false}}},
        {"summer time ends",
         {{at(10, 30, 12), 1, true, true}, {at(10, 31, 23, 30), 2, true, false}, {at(11, 1, 0, 30), 3, true, false}}},
    };
    for (const auto& [story, visits] : cases) {
        // Without a saved start time the first visit of a story has to begin a new calendar,
        // whatever the story before it left behind.
        game.player.removeValue(keys::dailyRewardGenerateTime);
        UnixSeconds start = 0;
        for (const Visit& expected : visits) {
            SCOPED_TRACE(story + " at " + std::to_string(expected.when));
            game.clock.seconds = expected.when;
            const DailyRewardState state = checkDailyReward(game.player, expected.when);
            EXPECT_EQ(state.today, expected.day);
            EXPECT_EQ(state.checkIfTodaysDailyRewardNotGranted(), expected.isOpen);
            // A new calendar shows as a changed start. The 0 set above differs from any start used
            // here, so the first visit counts as new.
            EXPECT_EQ(state.calendar.start != start, expected.isNewCalendar);
            start = state.calendar.start;
            // The claim is saved before the next visit, which is what lets the streak go on: day 2
            // opens on 5 January because day 1 was claimed on the 4th.
            if (expected.isOpen)
                game.player.dailyRewardGranted(state.today);
        }
    }
}

TEST_F(DailyCalendarTest, PromisesTheSecretCharacterOnlyWhileOneIsLeft) {
    const auto lastDay = [this](UnixSeconds when) { return checkDailyReward(game.player, when).calendar.days.back(); };
    EXPECT_TRUE(lastDay(at(1, 4, 9)).isSecretCharacter());
    // A second look on the same day gives the calendar that was saved, not another one.
    EXPECT_EQ(game.player.getValue(keys::dailyRewards), checkDailyReward(game.player, at(1, 4, 10)).calendar.days);

    for (const CharacterDefinition* character : game.player.getCharactersToUnlockByDailyReward())
        game.player.editValue(keys::charactersTable).insert(character->id);
    // Still the calendar of 4 January, whose last day held the character a moment ago: once all
    // are owned, that day falls back to its stars. The next line checks the same for the calendar
    // begun on the 9th.
    EXPECT_EQ(lastDay(at(1, 4, 11)).reward, properties::dailyRewardsDaysRewards.back());
    EXPECT_EQ(lastDay(at(1, 9, 11)).reward, properties::dailyRewardsDaysRewards.back());
}

TEST(DailyCalendar, WithoutWaitingTheFirstUnclaimedDayIsCurrent) {
    DailyCalendar calendar = generateCalendar(0, false);
    // Days are numbered from 1 but stored from 0: with `days[0]` and `days[1]` claimed, day 3 is
    // next. Once all are claimed the count returns to 1.
    calendar.days[0].granted = calendar.days[1].granted = true;
    EXPECT_EQ(getCurrentRewardDay(calendar, 0, true), 3);
    for (DailyRewardDay& day : calendar.days)
        day.granted = true;
    EXPECT_EQ(getCurrentRewardDay(calendar, 0, true), 1);
}

} // namespace
} // namespace tombrelle::test
