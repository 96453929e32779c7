/*
 * Follows the offers in the menu's slot: the free gift, the reward video, the character draw and
 * the powerup upgrade. Each test opens the menu on a profile that brings up one offer, then
 * presses it, moves the clock, crashes or suspends the game, and compares the stars with what was
 * due. Many end on isAtRestAndPlayable, so that an offer may not leave the menu stuck. The clock
 * that gifts wait by can be moved apart from the game's own time.
 */
#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/menu.hpp"
#include "harness/menu_journey.hpp"

#include <regex>

namespace tombrelle::test {
namespace {

using properties::freeGiftData;
using properties::rewardVideoCurrencyAmount;

class GoodNewsOffers : public MenuJourney {
protected:
    // The timestamp lies an hour back, which makes the gift ready at once. The index counts from
    // one while freeGiftData counts from zero: index 5 pays freeGiftData[4].
    void openMenuWithReadyGift(int index = 1, int balance = 0) {
        openMenu({{"freeGiftIndex", index}, {"freeGiftTimestamp", options.now - 3600}, {"currencyCounter", balance}});
    }

    void askSlotToMakeRoom() { game().engine().events.dispatch(eventTypeChooseButtonToHide); }

    // The seconds that the gift's label counts down, from what it draws; absent while it shows no countdown.
    std::optional<UnixSeconds> shownGiftWait() {
        const Sight sight = game().look();
        const SeenObject* const gift = sight.named("freeGiftButton");
        static const std::regex countdown(R"((?:(\d+):)?(\d\d):(\d\d))");
        std::smatch parts;
        // Only a text centred on the gift's button counts, so other figures on the screen are
        // passed over. The hours are optional: "1:02:03" gives 3600 + 120 + 3 = 3723 seconds, and
        // "09:30" gives 570.
        for (const SeenObject& seen : sight.objects)
            if (gift && gift->bounds.contains(seen.bounds.center()) && std::regex_match(seen.text, parts, countdown))
                return (parts[1].matched ? std::stoi(parts[1]) * 3600 : 0) + std::stoi(parts[2]) * 60 +
                       std::stoi(parts[3]);
        return std::nullopt;
    }

    UnixSeconds realGiftWait() {
        return game().player().getFreeGiftData()->readyTime - game().app().modules().core.platform.clock.now();
    }
};

INSTANTIATE_TEST_SUITE_P(On, GoodNewsOffers, phones);

TEST_P(GoodNewsOffers, AGiftCountsDownPaysAndComesBackForTheNext) {
    openMenu();
    // A press during the countdown pays nothing and leaves the gift waiting.
    press("freeGiftButton");
    EXPECT_EQ(stars(), 0);
    game().moveClock(freeGiftData[0].time);
    // Gives the label, which counts in seconds, time to notice the moved clock.
    game().wait(1100);
    ASSERT_TRUE(game().seesText("OPEN"));

    press("freeGiftButton");
    EXPECT_EQ(stars(), freeGiftData[0].reward);
    EXPECT_EQ(game().player().getFreeGiftData()->gift.time, freeGiftData[1].time);
    EXPECT_TRUE(game().sees("freeGiftButton"));
    EXPECT_FALSE(game().seesText("OPEN"));
    EXPECT_TRUE(isAtRestAndPlayable());
}

// A clock set back while the gift waits, or one that was ahead when the last gift was opened, makes no wait longer than
// the gift's own; and the label shows the wait there is.
TEST_P(GoodNewsOffers, AGiftNeverWaitsLongerThanItsOwnTimeWhateverTheClockDid) {
    constexpr UnixSeconds day = 86400;
    openMenu();
    game().wait(4000);
    // Measured naively, the wait would now be a day longer than the gift's own time.
    game().moveClock(-day);
    game().wait(1100);
    ASSERT_TRUE(shownGiftWait());
    EXPECT_LE(*shownGiftWait(), freeGiftData[0].time);
    game().wait(1000.0 * freeGiftData[0].time + 1100);
    EXPECT_TRUE(game().seesText("OPEN"));

    // The gift is opened while the clock is a day ahead, and the restart then takes that day back,
    // so the saved timestamp lies in the future. Opening the fifth moves the index to 6, whose
    // time is freeGiftData[5].
    openMenuWithReadyGift(5);
    game().moveClock(day);
    press("freeGiftButton");
    ASSERT_EQ(game().player().getValue(keys::freeGiftIndex), 6);
    game().restart(-day);
    game().wait(startUpTime);
    ASSERT_TRUE(shownGiftWait());
    EXPECT_LE(realGiftWait(), freeGiftData[5].time);
    EXPECT_NEAR(*shownGiftWait(), realGiftWait(), 1);
}

TEST_P(GoodNewsOffers, AGiftIsNeitherLostNorDoubledByACrashWhileItOpens) {
    for (const double crashAfter : {200, 700}) {
        openMenuWithReadyGift();
        game().press("freeGiftButton");
        game().wait(crashAfter);
        game().crashAndRestart();
        // Index and stars must be saved together: still at 1, the gift has paid nothing, and at 2
        // it has paid one reward. The next line tells which: nothing yet after 200 ms, paid after
        // 700.
        EXPECT_EQ(stars(), (game().player().getValue(keys::freeGiftIndex) - 1) * freeGiftData[0].reward);
        EXPECT_EQ(stars() > 0, crashAfter > 500);
    }
}

TEST_P(GoodNewsOffers, StartingARunOpensAReadyGiftFirstWithTheButtonsOff) {
    openMenuWithReadyGift();
    game().press("startButton");
    // Stops at whichever comes first, the buttons or the run. Finding them still off means that
    // the run started without the menu becoming pressable in between.
    ASSERT_TRUE(game().waitUntil([this] { return game().buttonsOn() || game().count(eventTypeStartGame) > 0; }));
    EXPECT_FALSE(game().buttonsOn());
    EXPECT_EQ(stars(), freeGiftData[0].reward);
}

TEST_P(GoodNewsOffers, AGiftThatMadeWayForTheDrawStaysAway) {
    // One star short of a draw, so the gift's reward is what brings the draw's button into the
    // slot.
    openMenuWithReadyGift(1, properties::currencyCharacterUnlockAmount - 1);
    press("freeGiftButton");
    ASSERT_TRUE(game().sees("characterUnlockButton"));
    press("statisticsButton");
    game().back();
    game().wait(2000);
    EXPECT_TRUE(game().sees("characterUnlockButton"));
    EXPECT_FALSE(game().sees("freeGiftButton"));
}

TEST_P(GoodNewsOffers, TheSixthGiftIsTheLast) {
    openMenu({{"freeGiftIndex", 6}, {"freeGiftTimestamp", options.now - 3600}, {"lastCompletedChallengeIndex", 2}});
    press("freeGiftButton");
    EXPECT_EQ(stars(), freeGiftData[5].reward);
    game().wait(5000);
    EXPECT_FALSE(game().sees("freeGiftButton"));
    EXPECT_FALSE(game().player().chooseFreeGiftData());
}

TEST_P(GoodNewsOffers, OnlyAVideoWatchedToItsEndPays) {
    for (const std::string_view outcome : {"complete", "incomplete", "failed"}) {
        SCOPED_TRACE(outcome);
        getVideoOffered();
        game().outcome("video", outcome);
        game().press("rewardVideoButton");
        // The widget leaves after each outcome, so this wait also ends for a video that pays
        // nothing.
        ASSERT_TRUE(game().waitForEvent(eventTypeVideoRewardButtonRemoved));
        EXPECT_EQ(stars(), outcome == "complete" ? rewardVideoCurrencyAmount : 0);
        EXPECT_EQ(game().count(eventTypeGAVideoRewardWatched), outcome == "complete");
        EXPECT_TRUE(isAtRestAndPlayable());
    }
}

// The next launch would find the stars from the frame after the video's answer, not a second later when they show.
TEST_P(GoodNewsOffers, AWatchedVideosStarsAreOnDiskFromItsAnswer) {
    // The balance is read from disk before the video, so the comparison holds whatever the offer
    // started with.
    getVideoOffered();
    const int before = profileOnDisk()["currencyCounter"];
    game().outcome("video", "complete");
    game().press("rewardVideoButton");
    ASSERT_TRUE(game().waitForEvent(eventTypeGAVideoRewardWatched));
    game().step();
    EXPECT_EQ(profileOnDisk()["currencyCounter"], before + rewardVideoCurrencyAmount);
}

// A resume may bring an advert for another game, which must not push aside a widget that is still paying out; the
// slot making room for a challenge's reward does push it aside, and the stars are paid all the same.
TEST_P(GoodNewsOffers, AWatchedVideoPaysOnceWhateverBefallsItsWidget) {
    // Four cases: the disturbance comes before or after the video's answer, and is either a resume
    // or the slot making room.
    for (const bool afterTheAnswer : {false, true}) {
        for (const bool byResume : {true, false}) {
            SCOPED_TRACE(testing::Message() << "after the answer " << afterTheAnswer << ", by resume " << byResume);
            getVideoOffered();
            game().outcome("video", "complete");
            game().press("rewardVideoButton");
            if (afterTheAnswer) {
                ASSERT_TRUE(game().waitForEvent(eventTypeGAVideoRewardWatched));
            }
            if (byResume) {
                game().suspend();
                game().resume();
                EXPECT_TRUE(game().waitForEvent(eventTypeVideoRewardButtonRemoved)) << "the widget left of itself";
                EXPECT_FALSE(game().sees("crossPromoButton"));
            } else {
                askSlotToMakeRoom();
            }
            EXPECT_TRUE(isAtRestAndPlayable());
            // A range and not an exact sum: the reward must be there, while a second payment would
            // reach twice the amount and fail.
            EXPECT_GE(stars(), rewardVideoCurrencyAmount);
            EXPECT_LT(stars(), 2 * rewardVideoCurrencyAmount);
        }
    }
}

TEST_P(GoodNewsOffers, AChoiceOutsideAMoveLeavesTheButtonsOn) {
    openMenu({{"freeGiftIndex", 3}});
    ASSERT_TRUE(game().sees("freeGiftButton"));
    // Sent while the menu is at rest, not during a move-in, so no later step would switch the
    // buttons on again.
    askSlotToMakeRoom();
    EXPECT_FALSE(game().sees("freeGiftButton"));
    EXPECT_TRUE(game().buttonsOn());

    game().engine().events.dispatch(eventTypeChooseButtonToHide, {.showRewardButton = true});
    EXPECT_TRUE(isAtRestAndPlayable());
}

TEST_P(GoodNewsOffers, AnOwedChallengeRewardIsPaidAndMayLeadToTheDraw) {
    // The 90 stars are too few for a draw until the owed reward is added, which then brings up the
    // draw's button.
    openMenu({{"currencyChallengeRewardNotGranted", true}, {"currencyCounter", 90}});
    ASSERT_TRUE(game().waitToSee("characterUnlockButton"));
    game().wait(1000);
    EXPECT_EQ(stars(), 90 + properties::currencyChallengeRewardAmount);

    press("characterUnlockButton");
    // The back key during a draw must be swallowed, not answered with the question about quitting.
    game().back();
    EXPECT_FALSE(game().dialog()) << "no quit question over the draw";
    game().wait(10000);
    game().tap();
    EXPECT_TRUE(isAtRestAndPlayable());
    EXPECT_EQ(game().player().getCharactersStats().won, 1);
}

TEST_P(GoodNewsOffers, TheUpgradeWidgetLeadsToTheShop) {
    // Index 7 lies past the sixth and last gift, so no gift competes for the slot. After the
    // purchase the widget must be gone when the shop closes.
    openMenu({{"currencyCounter", 99}, {"powerupsEnabled", true}, {"freeGiftIndex", 7}});
    press("upgradePowerupButton");
    press("upgradeButton1");
    EXPECT_EQ(game().player().powerupLevel(PowerupId::booster), 1);
    press("closeButton");
    EXPECT_FALSE(game().sees("upgradePowerupButton"));
    EXPECT_TRUE(isAtRestAndPlayable());
}

} // namespace
} // namespace tombrelle::test
