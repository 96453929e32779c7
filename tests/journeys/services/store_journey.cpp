#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/language/texts.hpp"
#include "core/properties/products.hpp"
#include "harness/menu_journey.hpp"
#include "host/services/store_quotes.hpp"
#include "services/purchases/prices.hpp"

namespace tombrelle::test {
namespace {

using properties::iapTypeHardCurrencyValue1;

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

    std::string text(TextKey key) { return game().app().modules().core.language.text(key); }

    std::vector<std::string> deliveredProducts() {
        std::vector<std::string> products;
        for (const LogEntry& entry : game().log.calls("store", "transaction"))
            products.push_back(entry.details["productIdentifier"]);
        return products;
    }

    bool isGooglePlay() const { return GetParam() == std::string_view("android"); }
};

INSTANTIATE_TEST_SUITE_P(On, StoreJourney, testing::Values("iphone", "android", "amazon"));

TEST_P(StoreJourney, ABoughtPackArrivesAndEndsTheAds) {
    openShop();
    buyOnTheSheet("buyButton2");
    EXPECT_THAT(game().dialog()->text, testing::HasSubstr(std::to_string(iapTypeHardCurrencyValue1)));
    game().answer(1);
    EXPECT_EQ(stars(), iapTypeHardCurrencyValue1);
    EXPECT_TRUE(game().player().getValue(keys::adsDisabled));
    EXPECT_TRUE(game().host().outside.store->openTransactions().empty());
    EXPECT_EQ(game().log.calls("store", isGooglePlay() ? "consumePurchase" : "finishTransaction").size(), 1U);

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
    openShop();
    buyOnTheSheet("buyButton1");
    game().answer(1);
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

// Wherever the player is, each button shows every digit of the store's price, and holds it.
TEST_P(StoreJourney, TheShopShowsEachPriceAsTheStoreQuotesItInTheCountry) {
    const auto digitsOf = [](std::string_view text) {
        std::string digits;
        std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        return digits;
    };
    const auto within = [](const Bounds& inner, const Bounds& outer) {
        return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
               inner.yMax <= outer.yMax;
    };
    for (const char* country : {"HU", "PL", "CZ", "FR", "JP", "CH", "IN", "BR"}) {
        SCOPED_TRACE(country);
        options.launch.country = country;
        openShop();
        const Sight sight = game().look();
        // The first row sells the double value, the others the packs in their order.
        for (std::size_t row = 1; row <= quotedProducts; ++row) {
            const std::string quoted = quotedPrice(country, row == 1 ? quotedProducts - 1 : row - 2);
            const SeenObject* button = sight.named(fmt::format("buyButton{}", row));
            ASSERT_TRUE(button) << row;
            const auto label = std::ranges::find_if(sight.objects, [&](const SeenObject& seen) {
                return !seen.text.empty() && within(seen.bounds, button->bounds);
            });
            ASSERT_NE(label, sight.objects.end()) << quoted;
            EXPECT_EQ(label->text, shownPrice(quoted));
            EXPECT_EQ(digitsOf(label->text), digitsOf(quoted));
        }
    }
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

} // namespace
} // namespace tombrelle::test
