/*
 * Builds the flows that the journeys run while the game is killed or its disk fails. Building one
 * runs nothing: it returns a Flow whose prepare step brings the game to the right screen and whose
 * act step makes the tap under test and waits until the game is at rest. Some flows also name a
 * ledger or the event at which the reward counts as earned. The steps capture this, so the fixture
 * must outlive the flow. A failed ASSERT leaves only the function or lambda that it stands in.
 */
#include "journeys/books/book_flows.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "core/properties/menu.hpp"
#include "playtest/bot.hpp"

#include <fmt/format.h>

namespace tombrelle::test {

namespace {

// The title is what tells the store's sheet from the alert that comes after it.
constexpr auto confirmSheet = "Confirm your purchase";

// Past the lock that follows a press.
constexpr double pressLock = 700;

} // namespace

// The condition is asked only while a dialog is up, so it may use the dialog without a check of
// its own.
bool BookFlows::waitForDialog(const std::function<bool(const Dialog&)>& wanted, double patience) {
    return game().waitUntil([&] { return game().dialog() && wanted(*game().dialog()); }, patience);
}

// Ends with the press lock over, so that a caller may press a button in the shop at once.
void BookFlows::openShop() {
    openMenu();
    game().wait(1000); // for the first video to be fetched
    press("starsCounter");
    ASSERT_TRUE(game().sees("buyButton2"));
    game().wait(pressLock);
}

// The sheet, and the alert that follows it.
void BookFlows::buyOnTheSheet(std::string_view button) {
    // Two dialogs come one after the other. The second wait asks for another title, so a sheet
    // that is still up is not taken for the alert. The last wait lets the purchase come to rest,
    // so that a death in this time still belongs to the flow.
    game().press(button);
    ASSERT_TRUE(waitForDialog([](const Dialog& dialog) { return dialog.title == confirmSheet; }, 1000));
    game().answer(1);
    ASSERT_TRUE(waitForDialog([](const Dialog& dialog) { return dialog.title != confirmSheet; }, 3000))
        << "the player was told nothing of the purchase";
    game().answer(1);
    game().wait(2000);
}

// The row is captured by value, because act runs after this method has returned. buy(3) presses
// "buyButton3".
Flow BookFlows::buy(int row) {
    return {.ledger = Ledger::store,
            .prepare = [this] { openShop(); },
            .act = [this, row] { buyOnTheSheet(fmt::format("buyButton{}", row)); }};
}

// The purchase is part of prepare, so the store already has it on record when the step under test
// begins, and act covers only the restore itself.
Flow BookFlows::restore() {
    return {.ledger = Ledger::store,
            .prepare =
                [this] {
                    openShop();
                    buyOnTheSheet("buyButton1");
                    // A new phone: the profile starts anew, and the store remembers.
                    game().player().setValue(keys::doubleStars, false);
                    // The store brings a purchase back under its old id. If that id stayed among
                    // the paid ones, the game would take the delivery for one it has already
                    // credited.
                    game().player().removeValue(keys::paidTransactions);
                    game().restart();
                    game().wait(startUpTime);
                    // More than one dialog may come at start-up, and one left open would cover the
                    // settings button.
                    while (game().dialog())
                        game().answer(1);
                    press("settingsButton");
                },
            .act =
                [this] {
                    game().press("restoreButton");
                    // What the dialog says does not matter here, only that the player gets an
                    // answer within three seconds.
                    ASSERT_TRUE(waitForDialog([](const Dialog&) { return true; }, 3000));
                    game().answer(1);
                    game().wait(2000);
                }};
}

Flow BookFlows::watchShopVideo() {
    return {.earningEvent = std::string(eventTypeAfterAdWatch.name),
            .prepare =
                [this] {
                    openShop();
                    ASSERT_TRUE(game().sees("videoButton"));
                },
            .act =
                [this] {
                    // The outcome is set before the press, so that it is in place when the video
                    // starts.
                    game().outcome("video", "complete");
                    game().press("videoButton");
                    ASSERT_TRUE(game().waitForEvent(eventTypeAfterAdWatch, 5000));
                    game().wait(3000);
                }};
}

// The first menu comes before a video has been fetched, so the offer follows a run.
Flow BookFlows::watchMenuVideo() {
    // The reward counts as earned at the ad's event, while act goes on until the button has been
    // removed, which covers what the menu does in between.
    return {.earningEvent = std::string(eventTypeAfterAdWatch.name),
            .prepare = [this] { getVideoOffered(); },
            .act =
                [this] {
                    game().outcome("video", "complete");
                    game().press("rewardVideoButton");
                    ASSERT_TRUE(game().waitForEvent(eventTypeVideoRewardButtonRemoved));
                    game().wait(2000);
                }};
}

// The day's reward comes when the player returns to the menu from another app.
Flow BookFlows::takeDailyReward() {
    return {.prepare =
                [this] {
                    isDailyRewardTaken = false;
                    openMenu({{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}});
                    while (game().dialog())
                        game().answer(1);
                    // The reward must not be on screen yet: it is the return in act that has to
                    // bring it, or the deaths would miss the moment of the grant.
                    ASSERT_FALSE(menuFlags().dailyRewardScreenShown);
                },
            .act =
                [this] {
                    game().suspend();
                    game().resume();
                    ASSERT_TRUE(game().waitUntil([&] { return menuFlags().dailyRewardScreenShown; }, 5000));
                    // The back key is pressed only once the buttons are on again, after which the
                    // flow has two more seconds to come to rest.
                    ASSERT_TRUE(game().waitUntil([&] { return game().buttonsOn(); }, 10'000));
                    game().wait(2000);
                    game().back();
                    game().wait(2000);
                }};
}

Flow BookFlows::openGift() {
    return {.prepare =
                [this] {
                    // The gift's time is set one hour into the past, so the button is there as
                    // soon as the menu opens.
                    openMenu({{"freeGiftIndex", 1}, {"freeGiftTimestamp", options.now - 3600}});
                    ASSERT_TRUE(game().sees("freeGiftButton"));
                },
            .act = [this] { press("freeGiftButton"); }};
}

Flow BookFlows::draw() {
    return {.prepare =
                [this] {
                    // The player has exactly the price of one character, so the draw can be paid
                    // and a second one could not be with the same stars.
                    openMenu({{"currencyCounter", properties::currencyCharacterUnlockAmount}, {"freeGiftIndex", 7}});
                    press("charactersButton");
                    game().wait(1000);
                    ASSERT_TRUE(game().sees("unlockButton"));
                },
            .act =
                [this] {
                    // The tap that follows the draw is part of act, so what it sets off is tested
                    // as well.
                    press("unlockButton");
                    game().wait(4000);
                    game().tap();
                    game().wait(2500);
                }};
}

Flow BookFlows::upgrade() {
    return {.prepare =
                [this] {
                    // The profile is set before the menu opens, with the power-ups on and
                    // something to pay with; the check on the button shows that it took effect.
                    openMenu({{"currencyCounter", 100}, {"powerupsEnabled", true}, {"freeGiftIndex", 7}});
                    press("powerupsButton");
                    ASSERT_TRUE(game().sees("upgradeButton1"));
                },
            .act = [this] { press("upgradeButton1"); }};
}

Flow BookFlows::skipChallenge() {
    return {.prepare =
                [this] {
                    // With nine challenges completed, the tenth is the current one, and that is
                    // the one skipped.
                    openMenu({{"lastTaskCompleted", 9},
                              {"lastCompletedChallengeIndex", 9},
                              {"currencyCounter", 100},
                              {"currentChallengeRuns", 6}});
                    game().wait(1000);
                    ASSERT_TRUE(game().sees("skipButton"));
                },
            .act =
                [this] {
                    game().press("skipButton");
                    // No wait stands before this check: the question must be up as soon as the
                    // button has been pressed.
                    ASSERT_TRUE(game().dialog());
                    game().answer(1);
                    // The tenth brings a character, which the menu hands over at once.
                    ASSERT_TRUE(game().waitToSee("charactersScreen", 6000));
                    game().wait(3000);
                }};
}

// The sixth challenge asks for three runs, and its stars come by themselves once the third has ended.
Flow BookFlows::finishChallenge() {
    return {.earningEvent = std::string(eventTypeGameOver.name),
            .prepare =
                [this] {
                    // Five completed challenges make the sixth current. The two runs here are
                    // counted before act begins, so the run in act is the third and the one that
                    // beats it.
                    openMenu({{"lastTaskCompleted", 5}, {"lastCompletedChallengeIndex", 5}, {"currencyCounter", 500}});
                    playRun(0);
                    playRun(0);
                },
            .act =
                [this] {
                    Bot bot(game());
                    bot.startRun();
                    // Missing straight away ends the run: this challenge asks for runs, not for
                    // points.
                    bot.miss();
                    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
                    game().wait(3000);
                }};
}

Flow BookFlows::endRun() {
    return {.ledger = Ledger::run,
            .earningEvent = std::string(eventTypeGameOver.name),
            .prepare =
                [this] {
                    openMenu({{"lastTaskCompleted", 1}, {"lastCompletedChallengeIndex", 1}});
                },
            .act =
                [this] {
                    Bot bot(game());
                    // The bot is told to go after stars before the run starts. Playing to a score
                    // of 8 gives it the chance to pick some up, so the run has something to lose
                    // when the miss ends it.
                    bot.appetites.stars = Appetite::seek;
                    bot.startRun();
                    bot.playToScore(8);
                    bot.miss();
                    // The stars are earned at game over, but the flow goes on until the menu has
                    // come in and a second has passed.
                    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
                    game().wait(1000);
                }};
}

} // namespace tombrelle::test
