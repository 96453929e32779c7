#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/ad_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/economy.hpp"
#include "core/properties/gameplay.hpp"
#include "harness/menu_journey.hpp"
#include "playtest/bot.hpp"

namespace tombrelle::test {
namespace {

using properties::currencyToAddOnVideoWatched;

class AdsJourney : public MenuJourney {
protected:
    void openShopWithVideo() {
        openMenu();
        game().wait(1000); // for the first video to be fetched
        press("starsCounter");
        ASSERT_TRUE(game().sees("videoButton"));
    }

    void watchVideo(std::optional<std::string_view> order) {
        if (order)
            game().outcome("video", *order);
        game().press("videoButton");
        ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr || !answers().empty(); }, 1000));
    }

    std::vector<LogEntry> answers() { return game().log.events(eventTypeAfterAdWatch.name); }

    std::vector<std::string> adResponses() {
        std::vector<std::string> responses;
        for (const LogEntry& entry : game().log.calls("ads", "response"))
            responses.push_back(entry.details["response"]);
        return responses;
    }
};

INSTANTIATE_TEST_SUITE_P(On, AdsJourney, phones);

// A video that was not watched to its end pays nothing. The shop offers its video once, so it is opened for each.
TEST_P(AdsJourney, EachVideoOutcomeIsAnsweredOnceAndOnlyACompleteOnePays) {
    struct Case {
        std::optional<std::string_view> order;
        bool leaveEarly;
        bool pays;
    };
    const Case cases[] = {{"complete", false, true},
                          {"incomplete", false, false},
                          {"failed", false, false},
                          {std::nullopt, true, false},
                          {std::nullopt, false, true}};
    openMenu();
    int expected = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.order.value_or(each.leaveEarly ? "left early" : "watched"));
        game().wait(1000); // for the next video to be fetched
        press("starsCounter");
        game().log.clear();
        watchVideo(each.order);
        if (each.leaveEarly)
            game().answer(1);
        ASSERT_TRUE(game().waitUntil([this] { return !answers().empty(); }, 5000));
        game().wait(2000);
        ASSERT_EQ(answers().size(), 1U);
        EXPECT_EQ(answers()[0].details["failed"], !each.pays);
        expected += each.pays ? currencyToAddOnVideoWatched : 0;
        EXPECT_EQ(stars(), expected);
        EXPECT_TRUE(game().seesText(std::to_string(expected)));
        EXPECT_TRUE(game().buttonsOn());
        game().back();
        game().wait(2000);
    }
    EXPECT_TRUE(isAtRestAndPlayable());
}

// The network fetches its next video only after the answer, so at that moment none is ready: the button waits for it,
// whether the last one paid or not.
TEST_P(AdsJourney, AfterAnyVideoTheNextCanBeWatchedOnceItIsReady) {
    openMenu({{"powerupsEnabled", true}});
    game().wait(1000);
    int expected = 0;
    for (const std::string_view shop : {"starsCounter", "powerupsButton"}) {
        SCOPED_TRACE(shop);
        press(shop);
        for (const std::string_view order : {"incomplete", "failed", "complete", "complete"}) {
            SCOPED_TRACE(order);
            game().log.clear();
            watchVideo(order);
            ASSERT_TRUE(game().waitUntil([this] { return !answers().empty(); }, 5000));
            ASSERT_TRUE(game().waitUntil([this] { return game().sees("videoButton"); }, 3000));
            game().wait(1100); // past the lock that follows a press, and the count of a paid video's stars
            expected += order == "complete" ? currencyToAddOnVideoWatched : 0;
            EXPECT_EQ(stars(), expected);
        }
        game().back();
        game().wait(2000);
    }
    EXPECT_TRUE(isAtRestAndPlayable());
}

// In the power-up shop stars are of no use to a player who can pay for every next level.
TEST_P(AdsJourney, AVideoThatLeavesStarsEnoughForEveryUpgradeTakesThePowerupShopsButtonAway) {
    openMenu({{"powerupsEnabled", true}, {"currencyCounter", 100}}); // the dearest next level costs 100
    game().wait(1000);
    press("powerupsButton");
    ASSERT_TRUE(game().sees("videoButton"));
    watchVideo("complete");
    ASSERT_TRUE(game().waitUntil([this] { return !answers().empty(); }, 5000));
    game().wait(3000);
    ASSERT_TRUE(game().app().modules().services.ads.isIncentivizedAvailable());
    EXPECT_FALSE(game().sees("videoButton"));
}

TEST_P(AdsJourney, WithoutAVideoTheShopOffersNone) {
    openMenu();
    game().outcome("video", "unavailable");
    game().wait(1000);
    press("starsCounter");
    EXPECT_FALSE(game().sees("videoButton"));
}

// A tablet leaves less room under the power-up shop's rows than a banner takes, and just enough under the stars
// shop's.
class TabletShopJourney : public AdsJourney {};

INSTANTIATE_TEST_SUITE_P(On, TabletShopJourney, testing::Values("ipad"));

TEST_P(TabletShopJourney, TheBannerStaysOnlyUnderAShopWhoseRowsLeaveItRoom) {
    openMenu({{"powerupsEnabled", true}});
    game().outcome("video", "unavailable");
    game().wait(1000);
    for (const auto& [shop, hides] : {std::pair{"starsCounter", false}, {"powerupsButton", true}}) {
        SCOPED_TRACE(shop);
        game().log.clear();
        press(shop);
        ASSERT_FALSE(game().sees("videoButton"));
        EXPECT_EQ(game().log.calls("ads", "hideBanner").size(), hides ? 1U : 0U);
        game().back();
        game().wait(2000);
    }
}

// The shop may close before the counter has counted a video's stars.
TEST_P(AdsJourney, ClosingTheShopBeforeTheVideosStarsAreCountedShowsThemAtOnce) {
    openShopWithVideo();
    watchVideo("complete");
    ASSERT_TRUE(game().waitUntil([this] { return !answers().empty(); }, 5000));
    game().wait(700);
    game().back();
    game().wait(100);
    EXPECT_TRUE(game().seesText(std::to_string(currencyToAddOnVideoWatched)));
    game().wait(2000);
    game().engine().events.dispatch(eventTypeStarsCountChanged, {.value = 77});
    game().wait(100);
    EXPECT_TRUE(game().seesText("77")) << "the counter listens again";
}

class InterstitialJourney : public AdsJourney {
protected:
    // The next run ends with an interstitial, when one is ready.
    void playRunBeforeAnAd() {
        openMenu({{"gameOverSinceLastAd", properties::gameoversCountToIntrestitialAdShow}});
        game().wait(8000);
        game().log.clear();
        Bot bot(game());
        bot.startRun();
        bot.miss();
    }
};

INSTANTIATE_TEST_SUITE_P(On, InterstitialJourney, phones);

TEST_P(InterstitialJourney, EachInterstitialOutcomeBringsTheMenuBackOnce) {
    struct Case {
        std::string_view order;
        bool isShown;
        std::vector<std::string> responses;
    };
    const Case cases[] = {{"closed", true, {"ON_AD_SHOW", "ON_AD_HIDE"}},
                          {"failed", true, {"ON_AD_FAILED_SHOW"}},
                          {"unavailable", false, {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.order);
        playRunBeforeAnAd();
        game().outcome("interstitial", each.order);
        ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
        game().wait(3000);
        EXPECT_EQ(game().log.calls("ads", "show").size(), each.isShown ? 1U : 0U);
        // The ad finds the system bars as the system draws them.
        const std::vector<LogEntry> systemBars = game().log.calls("system", "setSystemUiVisibility");
        ASSERT_EQ(systemBars.size(), each.isShown ? 1U : 0U);
        if (each.isShown) {
            EXPECT_EQ(systemBars[0].details["visibility"], "default");
            EXPECT_LE(systemBars[0].ms, game().log.calls("ads", "show")[0].ms);
        }
        std::vector<std::string> responses = adResponses();
        std::erase_if(responses, [](const std::string& response) { return response.starts_with("ON_AD_FETCH"); });
        EXPECT_EQ(responses, each.responses);
        EXPECT_EQ(game().count(eventTypeMenuMoveIn), 1);
        EXPECT_FALSE(game().sees("startButton") && game().dialog()) << "no fake start button under a closed ad";
        EXPECT_TRUE(isAtRestAndPlayable());
    }
}

// Once a purchase has ended the ads, nothing brings the banner back: neither the publisher's ad nor the menu's timer.
TEST_P(InterstitialJourney, NoBannerComesBackToAPlayerWhoHasPaid) {
    openMenu({{"adsDisabled", true}});
    ServiceFlags& flags = game().app().modules().core.serviceFlags;
    flags.moxburyAddShown = true;
    game().engine().events.dispatch(moxburyAdFailedEvent);
    game().engine().events.dispatch(moxburyAdClosedEvent);
    playRun(0);
    game().wait(3000);
    EXPECT_TRUE(game().log.calls("ads", "showBanner").empty());
    EXPECT_FALSE(game().host().outside.adNetwork->showsBanner());
}

// Like a native one, the simulator's publisher ad stays above the game, so that the stars counter, brought to the front
// after it, does not cover its close square.
using SimulatorAdJourney = Journey;

TEST_F(SimulatorAdJourney, ThePublishersAdStaysAboveTheCounterAndItsSquareClosesIt) {
    options.launch.device = "simulator";
    options.profile = {{"firstLaunch", false}, {"tutorialCompleted", true}, {"gameServicesLoginDenied", true}};
    Playtest& game = start();
    ASSERT_TRUE(game.waitToSee("simulatorPublisherAd"));
    game.engine().events.dispatch(currencyWidgetShow, {});
    game.wait(1000);

    game.press("closeButton");
    game.wait(1000);
    EXPECT_FALSE(game.sees("simulatorPublisherAd"));
    EXPECT_FALSE(game.sees("closeButton")) << "the tap went to the ad, not to the stars shop";
}

// On the simulator's own screen and on a tall one, the ad's close square shows its cross and leaves the counter clear.
TEST_F(SimulatorAdJourney, ThePublishersCloseSquareShowsACrossClearOfTheCounter) {
    for (const PixelSize size : {PixelSize{640, 960}, PixelSize{750, 1334}}) {
        SCOPED_TRACE(size.height);
        options.launch.device = "simulator";
        options.launch.size = size;
        options.profile = {{"firstLaunch", false}, {"tutorialCompleted", true}, {"gameServicesLoginDenied", true}};
        Playtest& game = start();
        ASSERT_TRUE(game.waitToSee("simulatorPublisherAd"));
        game.wait(1000);

        const Sight sight = game.look();
        const SeenObject* const close = sight.named("closeButton");
        const SeenObject* const counter = sight.named("starsCounter");
        const SeenObject* const cross = sight.withImage("button-close.png");
        ASSERT_TRUE(close && counter);
        EXPECT_FALSE(close->bounds.overlaps(counter->bounds));
        ASSERT_TRUE(cross);
        EXPECT_TRUE(close->bounds.contains(cross->bounds.center()));
    }
}

} // namespace
} // namespace tombrelle::test
