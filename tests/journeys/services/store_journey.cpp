#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/purchase_events.hpp"
#include "core/language/texts.hpp"
#include "core/properties/products.hpp"
#include "engine/files.hpp"
#include "harness/menu_journey.hpp"
#include "host/services/store_quotes.hpp"
#include "playtest/bot.hpp"
#include "services/purchases/prices.hpp"
#include "services/simulator/store_simulator.hpp"

namespace tombrelle::test {
namespace {

using properties::iapTypeHardCurrencyValue1;

// The text drawn on the price button of that row of the open shop, or null.
const SeenObject* priceLabel(const Sight& sight, std::size_t row) {
    const SeenObject* const button = sight.named(fmt::format("buyButton{}", row));
    if (!button)
        return nullptr;
    const Bounds& outer = button->bounds;
    const auto label = std::ranges::find_if(sight.objects, [&](const SeenObject& seen) {
        const Bounds& inner = seen.bounds;
        return !seen.text.empty() && inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
               inner.yMax <= outer.yMax;
    });
    return label == sight.objects.end() ? nullptr : &*label;
}

// Each journey is played at the three stores that the phones have.
class StoreJourney : public MenuJourney {
protected:
    void openShop() {
        openMenu();
        press("starsCounter");
        ASSERT_TRUE(game().sees("buyButton2"));
    }

    // The sheet, and then the alert that follows it.
    void buyOnTheSheet(std::string_view button) {
        SCOPED_TRACE(button);
        game().wait(700); // past the lock that follows a press
        game().press(button);
        ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
        EXPECT_THAT(game().dialog()->text, testing::HasSubstr("no money is taken"));
        game().answer(1);
        ASSERT_TRUE(waitForAlert());
    }

    bool waitForAlert() {
        return game().waitUntil([this] { return game().dialog() && game().dialog()->title != "Confirm your purchase"; },
                                3000);
    }

    // It comes at every launch.
    void closePublishersAd() {
        while (game().dialog()) {
            ASSERT_EQ(game().dialog()->title, "Publisher's test ad");
            game().answer(1);
        }
    }

    std::vector<std::string> deliveredProducts() {
        std::vector<std::string> products;
        for (const LogEntry& entry : game().log.calls("store", "transaction"))
            products.push_back(entry.details["productIdentifier"]);
        return products;
    }

    bool isGooglePlay() const { return GetParam() == std::string_view("android"); }

    // What the test store keeps in its file, as the next launch finds it.
    std::filesystem::path storeFilePath() { return game().host().settings.folders.documents / "store.json"; }
    nlohmann::json storeFile() { return nlohmann::json::parse(readFile(storeFilePath()).value_or("")); }
};

INSTANTIATE_TEST_SUITE_P(On, StoreJourney, testing::Values("iphone", "android", "amazon"));

TEST_P(StoreJourney, ABoughtPackArrivesAndEndsTheAds) {
    openShop();
    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet("buyButton2"));
    EXPECT_THAT(game().dialog()->text, testing::HasSubstr(std::to_string(iapTypeHardCurrencyValue1)));
    game().answer(1);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
    EXPECT_TRUE(game().player().getValue(keys::adsDisabled));
    EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
    EXPECT_EQ(game().log.calls("store", isGooglePlay() ? "consumePurchase" : "finishTransaction").size(), 1U);
    const nlohmann::json charged = storeFile().at("charged");
    ASSERT_EQ(charged.size(), 1U) << "the store's history keeps the charge after it was finished";
    EXPECT_EQ(charged[0].at("identifier"), game().log.calls("store", "transaction").front().details["identifier"]);
    EXPECT_THAT(charged[0].at("productIdentifier").get<std::string>(), testing::EndsWith("gold1"));

    game().wait(1000);
    game().back();
    game().wait(2000);
    EXPECT_FALSE(game().host().outside.adNetwork->showsBanner());
    EXPECT_TRUE(isAtRestAndPlayable());
}

TEST_P(StoreJourney, ACancelledOrFailedPurchaseIsToldAndCostsNothing) {
    openShop();
    for (const auto& [order, told] : {std::pair{"cancelled", texts::nativeAlertTransactionCanceled},
                                      std::pair{"failed", texts::nativeAlertTransactionFailed}}) {
        game().outcome("purchase", order);
        game().press("buyButton3");
        ASSERT_TRUE(waitForAlert()) << order;
        EXPECT_EQ(game().dialog()->text, text(told));
        game().answer(1);
    }
    game().wait(1000);
    EXPECT_EQ(stars(), 0);
    EXPECT_TRUE(game().player().adsAreEnabled());
    EXPECT_TRUE(game().buttonsOn());
    EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
}

TEST_P(StoreJourney, ARestoreBringsBackOnlyWhatIsNotUsedUp) {
    openShop();
    buyOnTheSheet("buyButton1");
    game().answer(1);
    buyOnTheSheet("buyButton2");
    game().answer(1);
    EXPECT_TRUE(game().player().getValue(keys::doubleStars));

    // A new phone: the profile starts anew, and the store remembers.
    game().player().setValue(keys::doubleStars, false);
    game().player().removeValue(keys::paidTransactions);
    game().restart();
    game().wait(startUpTime);
    game().log.clear();
    press("settingsButton");
    press("restoreButton");
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(game().dialog()->text, text(texts::nativeAlertTransactionCompletedDoubleValueText));
    game().answer(1);
    game().wait(1000);
    EXPECT_THAT(deliveredProducts(), testing::ElementsAre(testing::EndsWith(".doublevalue")));
    EXPECT_TRUE(game().player().getValue(keys::doubleStars));
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1) << "the pack was used up, and is not given again";
    EXPECT_TRUE(game().buttonsOn());
}

// Google Play answers a purchase of something owned with its error 7, which the game takes for a restore.
TEST_P(StoreJourney, AnOwnedProductComesBackWithoutAFailure) {
    if (!isGooglePlay())
        GTEST_SKIP() << "Apple and Amazon never hold a pack as owned, and show no price for the double value owned";
    openShop();
    buyOnTheSheet("buyButton1");
    game().answer(1);
    EXPECT_EQ(game().log.calls("analytics", "business").size(), 1U);
    game().log.clear();
    game().outcome("purchase", "owned");
    game().wait(700);
    game().press("buyButton2");
    game().wait(1500);
    EXPECT_EQ(game().log.calls("store", "restore").size(), isGooglePlay() ? 1U : 0U);
    for (const LogEntry& alert : game().log.calls("system", "showAlert"))
        EXPECT_NE(alert.details["text"], text(texts::nativeAlertTransactionFailed));
    while (game().dialog())
        game().answer(1);
    EXPECT_TRUE(game().buttonsOn());
    EXPECT_EQ(game().log.calls("analytics", "business").size(), 0U) << "it was paid for once, and counted then";
}

TEST_P(StoreJourney, ACrashBetweenTheStoresAnswerAndTheGrantDeliversTheStarsOnceAtTheNextLaunch) {
    openShop();
    game().press("buyButton2");
    ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
    game().answer(1);
    ASSERT_TRUE(game().waitUntil([this] { return !game().host().outside.store->openTransactions().empty(); }, 1000));
    ASSERT_TRUE(game().log.calls("store", "transaction").empty()) << "the game has not heard of it yet";
    game().crashAndRestart();
    EXPECT_EQ(stars(), 0);

    game().wait(startUpTime + Iap::announceRetryTime);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
    ASSERT_TRUE(game().dialog());
    game().answer(1);
    game().restart();
    game().wait(startUpTime + Iap::announceRetryTime);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
}

// Those stores sell a pack again whatever they were told, and never give one for nothing.
TEST_P(StoreJourney, APackIsNeverOwnedAtAppleOrAmazon) {
    if (isGooglePlay())
        GTEST_SKIP() << "Google Play holds a pack as owned until it is consumed";
    openShop();
    game().outcome("purchase", "owned");
    game().wait(700);
    game().press("buyButton2");
    ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
    EXPECT_THAT(game().dialog()->text, testing::HasSubstr("no money is taken")) << "the store asks as for any purchase";
    game().answer(2);
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(game().dialog()->text, text(texts::nativeAlertTransactionCanceled));
    game().answer(1);
    game().wait(1000);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(game().log.calls("store", "transaction").size(), 1U);
}

// The game dies after the credit is saved and before the store hears that the purchase is finished, so the store
// delivers it again at the next launch: each pack.
TEST_P(StoreJourney, APackPaidBeforeADeathIsNotPaidAgainAtTheNextLaunch) {
    for (const properties::StarPack& pack : properties::starPacks) {
        SCOPED_TRACE(pack.code);
        openShop();
        const std::ptrdiff_t row = 2 + (&pack - properties::starPacks.data());
        game().wait(700);
        game().press(fmt::format("buyButton{}", row));
        ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
        game().answer(1);
        ASSERT_TRUE(
            game().waitUntil([this] { return !game().host().outside.store->openTransactions().empty(); }, 1000));
        const std::string beforeTheFinish = readFile(storeFilePath()).value_or("");
        ASSERT_TRUE(waitForAlert());
        game().answer(1);
        ASSERT_EQ(stars(), pack.stars);
        ASSERT_TRUE(writeFile(storeFilePath(), beforeTheFinish));

        game().log.clear();
        game().crashAndRestart();
        game().wait(startUpTime + Iap::announceRetryTime);
        closePublishersAd();
        EXPECT_EQ(stars(), pack.stars);
        EXPECT_TRUE(game().host().outside.store->openTransactions().empty()) << "closed without a grant";
        EXPECT_EQ(game().log.calls("store", isGooglePlay() ? "consumePurchase" : "finishTransaction").size(), 1U);
        EXPECT_TRUE(game().log.calls("analytics", "business").empty());
    }
}

// Wherever the player is, each button shows every digit of the store's price, and holds it.
TEST_P(StoreJourney, TheShopShowsEachPriceAsTheStoreQuotesItInTheCountry) {
    const auto digitsOf = [](std::string_view text) {
        std::string digits;
        std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        return digits;
    };
    for (const char* country : {"HU", "PL", "CZ", "FR", "JP", "CH", "IN", "BR"}) {
        SCOPED_TRACE(country);
        options.launch.country = country;
        openShop();
        const Sight sight = game().look();
        // The first row sells the double value, the others the packs in their order.
        for (std::size_t row = 1; row <= quotedProducts; ++row) {
            const std::string quoted = quotedPrice(country, row == 1 ? quotedProducts - 1 : row - 2);
            const SeenObject* const label = priceLabel(sight, row);
            ASSERT_TRUE(label) << quoted;
            EXPECT_EQ(label->text, shownPrice(quoted));
            EXPECT_EQ(digitsOf(label->text), digitsOf(quoted));
        }
    }
}

// The grant's alert would take the taps of a run that began before the store's delivery had its turn.
TEST_P(StoreJourney, APurchaseRedeliveredDuringARunWaitsForTheMenu) {
    openShop();
    game().press("buyButton2");
    ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
    game().answer(1);
    ASSERT_TRUE(game().waitUntil([this] { return !game().host().outside.store->openTransactions().empty(); }, 1000));
    game().crashAndRestart();
    Bot bot(game());
    bot.appetites.stars = Appetite::avoid;
    bot.onFrame = [this] {
        if (game().dialog() && game().dialog()->title == "Publisher's test ad")
            game().answer(1);
    };
    bot.startRun();
    bot.playUntil([this] { return game().now() > Iap::announceRetryTime + 2000; });
    ASSERT_TRUE(bot.isInRun()) << "the run went on past the first retry";
    EXPECT_FALSE(game().dialog());
    EXPECT_EQ(stars(), 0);

    bot.miss();
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    ASSERT_TRUE(waitForAlert());
    EXPECT_THAT(game().dialog()->text, testing::HasSubstr(std::to_string(iapTypeHardCurrencyValue1)));
    game().answer(1);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
    EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
    game().restart();
    game().wait(startUpTime + Iap::announceRetryTime);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
    EXPECT_FALSE(game().dialog());
}

// A purchase left open at the last launch waits for the board, and meanwhile the player brings it again, by a restore
// in the settings or by buying it once more: Google Play's pack until it is consumed, and at every store the double
// value.
TEST_P(StoreJourney, APurchaseThatComesTwiceAtLaunchIsGrantedOnce) {
    const std::string_view button = isGooglePlay() ? "buyButton2" : "buyButton1";
    for (const bool restoring : {true, false}) {
        SCOPED_TRACE(restoring ? "a restore" : "buying again");
        openShop();
        game().wait(700);
        game().press(button);
        ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
        game().answer(1);
        ASSERT_TRUE(
            game().waitUntil([this] { return !game().host().outside.store->openTransactions().empty(); }, 1000));
        game().crashAndRestart();
        game().wait(3000); // the menu is in, and the publisher's ad up where there is one
        closePublishersAd();
        game().press(restoring ? "settingsButton" : "starsCounter");
        game().wait(900);
        const std::string_view call = restoring ? "restore" : "purchase";
        const std::size_t callsBefore = game().log.calls("store", call).size();
        game().press(restoring ? "restoreButton" : button);
        ASSERT_EQ(game().log.calls("store", call).size(), callsBefore + 1);
        game().wait(1000);
        ASSERT_LT(game().now(), Iap::announceRetryTime) << "the first copy was granted before the second came";

        int grants = 0;
        while (game().now() < Iap::announceRetryTime + 3000) {
            if (game().dialog()) {
                grants += game().dialog()->title == text(texts::nativeAlertIAPTransactionCompletedTitle);
                game().answer(1);
            }
            game().wait(100);
        }
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(stars(), isGooglePlay() ? iapTypeHardCurrencyValue1 : 0);
        EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
        game().restart();
        game().wait(startUpTime + Iap::announceRetryTime);
        EXPECT_EQ(stars(), isGooglePlay() ? iapTypeHardCurrencyValue1 : 0);
    }
}

// The first purchase brings a fresh challenge bar up when it arrives as a restore, but not in front of the screen where
// the player is: there it would cover the screen's buttons.
TEST_P(StoreJourney, TheBarOfAFirstPurchaseRestoredInTheSettingsWaitsForThemToClose) {
    openShop();
    buyOnTheSheet("buyButton1");
    game().answer(1);

    // A new phone: the profile starts anew, and the store remembers the double value.
    game().player().removeValue(keys::adsDisabled);
    game().player().setValue(keys::doubleStars, false);
    game().player().removeValue(keys::paidTransactions);
    game().restart();
    game().wait(startUpTime);
    closePublishersAd();
    press("settingsButton");
    press("restoreButton");
    ASSERT_TRUE(waitForAlert());
    game().answer(1);
    game().wait(2000);
    ASSERT_FALSE(game().player().adsAreEnabled());
    EXPECT_FALSE(game().sees("challengeBar"));
    game().back();
    EXPECT_TRUE(game().waitToSee("challengeBar", 2000));
    EXPECT_TRUE(isAtRestAndPlayable());
}

// Apple and Amazon give an owned product back as restored, at the price button of the open shop: the double value,
// since they never hold a pack as owned.
TEST_P(StoreJourney, TheBarOfAFirstPurchaseRestoredInTheShopWaitsForItToClose) {
    if (isGooglePlay())
        GTEST_SKIP() << "Google Play answers with its error 7, and the store has nothing to restore";
    openShop();
    game().outcome("purchase", "owned");
    game().wait(700);
    game().press("buyButton1");
    ASSERT_TRUE(waitForAlert());
    game().answer(1);
    game().wait(2000);
    ASSERT_FALSE(game().player().adsAreEnabled());
    EXPECT_FALSE(game().sees("challengeBar"));
    EXPECT_TRUE(game().sees("buyButton2"));
    game().back();
    EXPECT_TRUE(game().waitToSee("challengeBar", 2000));
    EXPECT_TRUE(isAtRestAndPlayable());
}

// A player short of stars for a draw is offered the shop, and comes back from it to the characters.
TEST_P(StoreJourney, TheShopLeadsBackToTheScreenThatOfferedIt) {
    openMenu();
    press("charactersButton");
    press("unlockButton");
    ASSERT_TRUE(game().dialog());
    game().answer(1);
    game().wait(2000);
    ASSERT_TRUE(game().sees("buyButton1"));
    game().back();
    game().wait(2000);
    EXPECT_TRUE(game().sees("unlockButton"));
    EXPECT_FALSE(game().sees("buyButton1"));
    game().back();
    game().wait(2000);
    EXPECT_TRUE(isAtRestAndPlayable());
}

// A disk on which the profile cannot be saved while it is full. The store keeps its records elsewhere, as on a phone.
class ProfileDisk : public Disk {
public:
    bool full = false;

private:
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (full && to.extension() == ".ice") {
            errno = ENOSPC;
            return -1;
        }
        return Disk::rename(from, to);
    }
};

// A base of its own, so that the disk outlives the game that runs on it.
struct WithProfileDisk {
    ProfileDisk disk;
};

class StoreJourneyOnAFullDisk : public WithProfileDisk, public StoreJourney {
protected:
    // Answers every alert until that game time, and expects the one pack paid, closed and reported once.
    void expectThePackPaidOnceBy(double time) {
        int grants = 0;
        for (; game().now() < time; game().wait(100)) {
            if (game().dialog()) {
                grants += game().dialog()->title == text(texts::nativeAlertIAPTransactionCompletedTitle);
                game().answer(1);
            }
        }
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
        EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
        EXPECT_EQ(game().log.calls("analytics", "business").size(), 1U) << "one purchase, one report of its revenue";
    }
};

INSTANTIATE_TEST_SUITE_P(On, StoreJourneyOnAFullDisk, testing::Values("iphone", "android", "amazon"));

// The store has taken the payment, so the player hears that the stars will come, and the next launch pays them once.
TEST_P(StoreJourneyOnAFullDisk, APurchaseThatCannotBeSavedIsToldAndPaidOnceAtTheNextLaunch) {
    options.disk = &disk;
    openShop();
    disk.full = true;
    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet("buyButton2"));
    EXPECT_EQ(game().dialog()->text, text(texts::nativeAlertIAPNotSavedText));
    game().answer(1);
    game().wait(1000);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(game().host().outside.store->openTransactions().size(), 1U) << "it stays open at the store";

    disk.full = false;
    game().crashAndRestart();
    expectThePackPaidOnceBy(startUpTime + Iap::announceRetryTime);
}

// Google Play will not sell a pack again while it is not consumed, and gives it back by a restore: that brings the
// purchase whose grant found no room, which is paid and reported then, once.
TEST_P(StoreJourneyOnAFullDisk, APackThatCouldNotBeSavedComesBackOnceWhenItIsBoughtAgain) {
    if (!isGooglePlay())
        GTEST_SKIP() << "Apple and Amazon sell a pack again, and bring the first at the next launch";
    options.disk = &disk;
    openShop();
    disk.full = true;
    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet("buyButton2"));
    game().answer(1);
    game().wait(1000);

    disk.full = false;
    game().press("buyButton2");
    expectThePackPaidOnceBy(game().now() + 5000);
}

// The simulator's own store takes a few seconds, and asks nothing.
TEST(SimulatorStore, APurchaseIsAnsweredAfterItsDelay) {
    PlaytestOptions options;
    options.launch.device = "simulator";
    options.profile = {{"firstLaunch", false}, {"tutorialCompleted", true}, {"currencyCounter", 0}};
    Playtest game(options);
    game.wait(6000);
    while (game.dialog())
        game.answer(1);
    game.press("starsCounter");
    game.wait(2000);
    game.press("buyButton2");
    game.wait(2900);
    EXPECT_EQ(game.player().getValue(keys::currencyCounter), 0);
    game.wait(300);
    EXPECT_EQ(game.player().getValue(keys::currencyCounter), iapTypeHardCurrencyValue1);
}

// The simulator's store answers in the device's currency with the game's own prices, so the labels that the buttons
// show while it thinks are the ones that stay, each with its cents.
TEST(SimulatorStore, ThePricesThatComeAreTheOnesTheButtonsShowedInTheCurrencyOfTheCountry) {
    for (const char* country : {"US", "GB", "MX"}) {
        SCOPED_TRACE(country);
        PlaytestOptions options;
        options.launch.device = "simulator";
        options.launch.country = country;
        options.profile = {{"firstLaunch", false}, {"tutorialCompleted", true}, {"currencyCounter", 0}};
        Playtest game(options);
        game.wait(6000);
        game.press("starsCounter");
        game.wait(1000);
        const Sight before = game.look();
        game.wait(StoreSimulator::responseTime);
        ASSERT_GT(game.count(eventTypeUpdateIapItemPrices), 0) << "the prices have come";
        const Sight after = game.look();
        for (std::size_t row = 1; row <= quotedProducts; ++row) {
            const SeenObject* const shown = priceLabel(before, row);
            const SeenObject* const label = priceLabel(after, row);
            ASSERT_TRUE(shown && label) << row;
            EXPECT_EQ(label->text, shown->text) << row;
            EXPECT_THAT(label->text, testing::MatchesRegex("[0-9]+\\.[0-9][0-9]")) << row;
        }
    }
}

} // namespace
} // namespace tombrelle::test
