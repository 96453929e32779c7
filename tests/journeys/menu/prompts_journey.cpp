/*
 * Drives the menu through what may interrupt it: a resume, the back key, an ad, the questions it
 * asks and the screens opened over it. The tests share the fixture's helpers, which let the game
 * run on after each act, so the checks see a settled menu. They read the outcome from the menu's
 * flags, the dialog, the objects in sight and the event log. Where phones differ, the expected
 * value is worked out from isIPhone(), so one body serves them all.
 */
#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/ad_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/language/texts.hpp"
#include "core/properties/menu.hpp"
#include "engine/render/bitmap.hpp"
#include "harness/menu_journey.hpp"
#include "playtest/bot.hpp"

namespace tombrelle::test {
namespace {

class MenuPrompts : public MenuJourney {
protected:
    // The clock moves between suspend and resume, so the game finds the time already gone when it
    // wakes. The time away is in seconds, the wait after it in milliseconds.
    void comeBackAfter(UnixSeconds timeAway) {
        game().suspend();
        game().moveClock(timeAway);
        game().resume();
        game().wait(6000);
    }

    void pressBack() {
        game().back();
        game().wait(2000);
    }

    // False when no dialog is open. The text is looked up in the game's current language, so the
    // check holds in any of them.
    bool dialogSays(TextKey key) {
        return game().dialog() && game().dialog()->text == game().app().modules().core.language.text(key);
    }

    static constexpr UnixSeconds day = 86400;
};

INSTANTIATE_TEST_SUITE_P(On, MenuPrompts, phones);

// Calls start() itself instead of openMenu(), and so has to choose the device first.
TEST_P(MenuPrompts, TheFirstLaunchIsLeftInPeaceUntilAResumeBringsTheDailyRewardAndItsQuestion) {
    options.launch.device = GetParam();
    current = &start();
    playRun(0);
    playRun(0);
    EXPECT_FALSE(menuFlags().dailyRewardScreenShown);

    comeBackAfter(60);
    ASSERT_TRUE(menuFlags().dailyRewardScreenShown);
    EXPECT_EQ(stars(), properties::startingCurrency + properties::dailyRewardsDaysRewards[0]);
    pressBack();
    ASSERT_TRUE(dialogSays(texts::dailyRewardsNativeNotificationAsk));
    game().answer(1);
    game().wait(100);
    EXPECT_TRUE(game().player().getValue(keys::dailyRewardsNotificationEnabled));
    // Only an iPhone has a call to the notifications logged after the yes; elsewhere the log must
    // stay empty.
    EXPECT_EQ(game().log.calls("notifications").empty(), !isIPhone());

    // Further questions may follow. They are answered first, so that the next back key reaches the
    // menu and not a dialog.
    while (game().dialog())
        game().answer(1);
    pressBack();
    EXPECT_TRUE(dialogSays(texts::nativeAlertQuitQuestionText)) << "the menu is in charge again";
}

TEST_P(MenuPrompts, AResumeOpensNothingOverAScreen) {
    for (const char* button : {"settingsButton", "statisticsButton"}) {
        SCOPED_TRACE(button);
        openMenu();
        press(button);
        comeBackAfter(day);
        EXPECT_FALSE(menuFlags().mainMenuShown || menuFlags().dailyRewardScreenShown);
        EXPECT_FALSE(game().sees("crossPromoButton"));
        pressBack();
        // The one press is used up by closing the screen; had it reached the menu too, a question
        // would be open.
        EXPECT_FALSE(game().dialog());
        EXPECT_TRUE(isAtRestAndPlayable());
    }
}

TEST_P(MenuPrompts, APublisherAdThatFailsOnScreenReleasesTheMenu) {
    isDailyRewardTaken = false;
    openMenu();
    ServiceFlags& flags = game().app().modules().core.serviceFlags;
    flags.moxburyAdsClosed = false;
    Bot bot(game());
    bot.startRun();
    bot.miss();
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    // Set once the menu has begun to move in. On an iPhone this flag holds the daily reward back
    // until the ad's failure is dispatched; elsewhere the reward's screen comes within the second.
    flags.moxburyAddShown = true;
    game().wait(1000);
    EXPECT_EQ(menuFlags().dailyRewardScreenShown, !isIPhone());

    game().engine().events.dispatch(moxburyAdFailedEvent);
    game().wait(6000);
    EXPECT_TRUE(menuFlags().dailyRewardScreenShown && game().buttonsOn());
}

TEST_P(MenuPrompts, AResumeAdvertisesAnotherGameExceptOnTheWayBackFromIt) {
    openMenu();
    comeBackAfter(10);
    EXPECT_FALSE(game().sees("freeGiftButton"));
    press("crossPromoButton");
    game().answer(1);
    // The first resume after the yes counts as the way back and shows no button; the next one,
    // just as long, shows it again.
    comeBackAfter(10);
    EXPECT_FALSE(game().sees("crossPromoButton"));
    comeBackAfter(10);
    EXPECT_TRUE(game().sees("crossPromoButton"));
    EXPECT_TRUE(isAtRestAndPlayable());
}

TEST_P(MenuPrompts, TheSettingsKeepTheirSwitchesAndComeBackFromTheStarsShop) {
    openMenu();
    press("settingsButton");
    // One press turns the sound off; two turn the music off and on again, which is why a single
    // stop of the music is expected below.
    for (const char* toggle : {"soundToggle", "musicToggle", "musicToggle"})
        game().press(toggle);
    EXPECT_FALSE(game().player().getValue(keys::sound));
    EXPECT_TRUE(game().player().getValue(keys::music));
    EXPECT_EQ(game().count(eventTypeStopMusic), 1);

    press("removeAdsButton");
    ASSERT_TRUE(game().sees("buyButton1"));
    EXPECT_FALSE(game().sees("soundToggle") || game().sees("startButton"));
    pressBack();
    ASSERT_TRUE(game().sees("soundToggle"));
    EXPECT_TRUE(game().sees("startButton")) << "the menu is back below the settings";
    EXPECT_FALSE(menuFlags().mainMenuShown);
    game().log.clear();
    pressBack();
    EXPECT_FALSE(game().dialog()) << "the back key closed the settings and asked nothing";
    const auto& entries = game().log.entries();
    // Gives the place of the first entry of that event whose state is true, or the log's size when
    // there is none.
    const auto firstOn = [&](std::string_view event) {
        return std::ranges::find_if(
                   entries,
                   [&](const LogEntry& entry) { return entry.name == event && entry.details.value("state", false); }) -
               entries.begin();
    };
    // Asserted first, because a missing entry has the size as its place and would let the
    // comparison of the order pass.
    ASSERT_LT(firstOn("eventTypeMenuShownState"), std::ssize(entries));
    EXPECT_LT(firstOn("eventTypeToggleButton"), firstOn("eventTypeMenuShownState"))
        << "the menu hears that it is shown once the settings have closed and gone";
    EXPECT_TRUE(isAtRestAndPlayable());
}

// With a best of 10, a run of 5 offers no sharing and a run of 6 does, though it is no new best.
TEST_P(MenuPrompts, OnlyAGoodRunIsSharedWithItsPictureAndScore) {
    options.graphics = isIPhone();
    openMenu({{"bestScore", 10}});
    playRun(5);
    EXPECT_FALSE(game().sees("shareButton"));
    playRun(6);
    press("shareButton");

    const nlohmann::json shared = game().log.calls("share").at(0).details;
    // The spaces keep a 6 inside a longer number, such as 16, from matching.
    EXPECT_NE(shared["text"].get<std::string>().find(" 6 "), std::string::npos) << shared;
    game().answer(1);
    game().wait(100);
    EXPECT_EQ(game().count(eventTypeScreenShotShared), 1);
    if (!isIPhone())
        return;

    const std::optional<Bitmap> card =
        readBitmap(game().app().modules().core.platform.folders.documents / properties::screenshotFilename);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->height, 640);
    int brightPixels = 0;
    // Adds one for each pixel of row 290 whose brightest of the first three channels is over 200.
    for (int x = 0; x < card->width; ++x)
        brightPixels += *std::max_element(card->at(x, 290), card->at(x, 290) + 3) > 200;
    EXPECT_GT(brightPixels, 100) << "a line through the middle crosses the rings";
}

} // namespace
} // namespace tombrelle::test
