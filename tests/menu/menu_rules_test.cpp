/*
 * Checks small decisions of the menu as tables of input and expected answer, without starting the
 * game: which good news is offered, how fast the hue drifts, how a wait is written and where the
 * rating button goes. Most rows sit in pairs on both sides of a limit, so a limit that moves by
 * one fails a row.
 */
#include "menu/good_news/free_gift_button.hpp"
#include "menu/good_news/good_news_choice.hpp"
#include "menu/hue_cycle.hpp"
#include "menu/prompts/rate_prompt.hpp"
#include "platform/device.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

TEST(GoodNewsChoice, FollowsThePriority) {
    using enum GoodNewsRule;
    // Facts that a row leaves out keep their defaults. Rows that differ in one fact show what it
    // decides: with a draw and a video both due, 0 ignored draws give the video, 1 gives the draw
    // and 2 the video again. A wait of 120 seconds is still soon, 121 is not.
    const std::pair<GoodNewsFacts, GoodNewsRule> cases[] = {
        {{}, nothing},
        {{.rewardIsDue = true, .challengesCompleted = 3, .canDrawCharacter = true, .videoIsDue = true},
         challengeReward},
        {{.challengesCompleted = 3, .canDrawCharacter = true, .timesDrawIgnored = 9, .videoIsDue = true},
         drawForChallenge},
        {{.challengesCompleted = 2, .canDrawCharacter = true}, nothing},
        {{.challengesCompleted = 6, .canDrawCharacter = true}, nothing},
        {{.challengesCompleted = 4, .canDrawCharacter = true, .videoIsDue = true}, videoBeforeDraw},
        {{.challengesCompleted = 4, .canDrawCharacter = true, .timesDrawIgnored = 1, .videoIsDue = true}, draw},
        {{.challengesCompleted = 4, .canDrawCharacter = true, .timesDrawIgnored = 2, .videoIsDue = true},
         videoBeforeDraw},
        {{.challengesCompleted = 4, .canDrawCharacter = true, .giftWait = 0}, draw},
        {{.challengesCompleted = 4, .canDrawCharacter = true, .timesDrawIgnored = 2, .giftWait = 0}, giftReady},
        {{.timesDrawIgnored = 1, .videoIsDue = true, .giftWait = -5}, giftReady},
        {{.timesDrawIgnored = 1, .videoIsDue = true, .giftWait = 1}, video},
        {{.giftWait = 120, .giftWasShown = true}, giftSoon},
        {{.giftWait = 121, .giftWasShown = true}, nothing},
        {{.challengesCompleted = 7, .giftWait = 121, .canUpgradePowerup = true}, giftCountdown},
        {{.challengesCompleted = 6, .canUpgradePowerup = true}, nothing},
        {{.challengesCompleted = 7, .canUpgradePowerup = true, .powerupsButtonRunsCount = 8}, upgrade},
        {{.challengesCompleted = 7, .canUpgradePowerup = true, .powerupsButtonRunsCount = 9}, upgradeLater},
    };
    // The row's number is its distance from the start of the table, counted from 0.
    for (const auto& row : cases)
        EXPECT_EQ(chooseGoodNews(row.first), row.second) << "row " << &row - cases;
}

TEST(HueDrift, HurriesStrictlyInsideTheDarkRanges) {
    // The edge itself still steps by 1 and its inner neighbour by 2, as with 43 and 42 or 220 and
    // 221.
    for (const auto& [hue, step] : {std::pair{42, 2}, {43, 1}, {220, 1}, {221, 2}, {270, 1}, {353, 1}, {360, 2}})
        EXPECT_EQ(hueStepFrom(hue), step) << hue;
}

TEST(FreeGiftCountdown, ShowsMinutesAndSecondsAndTheHoursOfAWaitOfAnHourOrMore) {
    // Hours appear from 3600 seconds on and are not turned into days: 90061 seconds are 25 hours,
    // 1 minute and 1 second.
    const std::pair<UnixSeconds, std::string_view> cases[] = {
        {1, "00:01"},      {125, "02:05"},      {3599, "59:59"},     {3600, "1:00:00"},
        {3725, "1:02:05"}, {86106, "23:55:06"}, {90061, "25:01:01"},
    };
    for (const auto& [wait, shown] : cases)
        EXPECT_EQ(countdownText(wait), shown) << wait;
}

TEST(RateAlert, PutsRatingWhereEachSystemExpectsTheMainButton) {
    const auto android = [](int level) { return Device{.system = OperatingSystem::android, .androidApiLevel = level}; };
    // The number is the expected place of the rating answer in the order, counted from 0; at()
    // throws if the order is too short to have that place.
    const std::pair<Device, int> cases[] = {
        {{.system = OperatingSystem::iOS}, 0}, {android(23), 0}, {android(22), 1}, {android(20), 2}, {android(10), 0}};
    for (const auto& [device, place] : cases)
        EXPECT_EQ(rateButtonOrder(device).at(place), RateAnswer::rateNow);
}

} // namespace
} // namespace tombrelle::test
