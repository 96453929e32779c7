/*
 * Opens the power-ups shop on a test toolkit and checks what is left behind when it is closed,
 * bought from, or left with a challenge to check. The counter widget is added to the stage beside
 * the shop, so the tests can compare the saved balance with the stars on show. Pressing the video
 * button and reporting the end of the video are separate steps, which lets a test put the close
 * before or after the reward.
 */
#include "collection/powerups/powerups_screen.hpp"
#include "core/events/ad_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/shops.hpp"
#include "support/recording_dialogs.hpp"
#include "support/test_toolkit.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

// The extra 50 carries the wait past the end of the button lock, so the next press finds the
// buttons working again.
constexpr double buttonLock = properties::buttonDisableTimer + 50;
constexpr int videoStars = properties::currencyToAddOnVideoWatched;
constexpr double untilVideoStarsCount = properties::videoStarsDelay + properties::videoStarsTransitionTime;

// A shop over the menu, with the stars counter above it and a video always ready.
class PowerupsShop : public testing::Test {
protected:
    void open(int balance, Callback closedCallback = {}) {
        player.setValue(keys::currencyCounter, balance);
        game.engine.stage.add<CurrencyWidget>(game.toolkit, balance, [this](const PopupOptions&) { ++starsShops; });
        const ShopNeeds shop{game.toolkit, player, game.clock, [] { return true; }};
        shopScreen = game.engine.stage.add<PowerupsScreen>(PowerupsScreenNeeds{shop, flags, alerts, {}},
                                                           PopupOptions{.openedFromMainMenu = true});
        shopScreen->show({}, std::move(closedCallback));
        game.wait(1000);
    }

    void watchVideo() {
        game.press("videoButton");
        game.wait(buttonLock);
    }
    void videoEnds() { game.events.dispatch(eventTypeAfterAdWatch, {}); }

    void closeShop() {
        game.events.dispatch(eventTypeBackButtonPressed);
        game.wait(1000);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_FALSE(shopScreen);
    }

    bool counterShows(int stars) const { return game.showsText(std::to_string(stars)); }

    TestToolkit game;
    Player& player = game.player;
    ChallengeFlags flags;
    RecordingDialogs dialogs;
    const Alerts alerts{dialogs, game.language};
    Handle<PowerupsScreen> shopScreen;
    int starsShops = 0;
};

// The counter is told the reward only some time after the video, so a close in between must not lose it.
TEST_F(PowerupsShop, ClosingBeforeTheVideoStarsAreCountedShowsThemAtOnce) {
    constexpr int balance = 10;
    for (const bool answeredBeforeTheClose : {true, false}) {
        SCOPED_TRACE(answeredBeforeTheClose);
        open(balance);
        watchVideo();
        if (answeredBeforeTheClose)
            videoEnds();
        closeShop();
        if (!answeredBeforeTheClose)
            videoEnds();
        game.wait(1);
        // An answer that comes after the close pays nothing, so the balance stays at 10; one that
        // came before it adds videoStars.
        EXPECT_EQ(player.getValue(keys::currencyCounter), balance + videoStars * (answeredBeforeTheClose ? 1 : 0));
        EXPECT_TRUE(counterShows(player.getValue(keys::currencyCounter)));

        // Still listening, as the runs need it to be.
        game.events.dispatch(eventTypeStarsCountChanged, {.value = 321});
        game.wait(50);
        EXPECT_TRUE(counterShows(321));
        // The second round puts a new counter on the same stage, so the old one has to go first.
        game.engine.stage.removeChildren();
        game.wait(1);
    }
}

TEST_F(PowerupsShop, AnUpgradeBoughtWhileTheVideoStarsWaitStillSwitchesTheButtonsOn) {
    const int boosterPrice = player.powerups.powerupsData.front().pricesList.front();
    // The balance is short by exactly the video's reward, so the purchase works only if the stars
    // are already in the player's balance while the counter still waits for them. Reward added and
    // price paid, 0 is left.
    open(boosterPrice - videoStars);
    watchVideo();
    videoEnds();
    game.press("upgradeButton1");
    game.wait(untilVideoStarsCount + 1500);

    EXPECT_EQ(player.powerupLevel(PowerupId::booster), 1);
    EXPECT_TRUE(game.toolkit.buttons.touchEnabled());
    EXPECT_TRUE(counterShows(0));
    EXPECT_TRUE(game.find("upgradeButton2"));
}

// An upgrade that completed a challenge is checked once the opener has heard of the close, before the menu comes back.
TEST_F(PowerupsShop, ChecksTheChallengeBetweenTheClosedCallbackAndTheMenu) {
    std::vector<std::string> order;
    // Declared after order, so the list these listeners write to outlives the scope.
    Scope listening(game.engine);
    listening.listen(eventTypeCheckChallenge, [&order] { order.emplace_back("check"); });
    listening.listen(eventTypeMenuMoveIn, [&order](const MenuMoveIn&) { order.emplace_back("menu"); });
    open(0, [&order] { order.emplace_back("closed"); });
    flags.regenerateChallengesBar = true;
    closeShop();
    EXPECT_THAT(order, testing::ElementsAre("closed", "check", "menu"));
    EXPECT_FALSE(flags.regenerateChallengesBar);
}

} // namespace
} // namespace tombrelle::test
