/*
 * Follows a purchase from the buy event to the store and back to the credit, and checks the prices
 * shown and reported on the way. A buy is dispatched on the event loop, the scripted store records
 * it, and the test delivers a transaction that leads to stars, alerts, events and a finish or
 * consume at the store. The profile and the store have to agree at the end, also when the disk is
 * full, when a transaction comes twice or when nothing can be sold. The tests for Google Play
 * repeat the road with an Android device, where closing and restoring differ.
 */
#include "core/events/ad_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/products.hpp"
#include "services/purchases/prices.hpp"
#include "services/purchases/purchases_fixture.hpp"

#include <fmt/core.h>

namespace tombrelle::test {
namespace {

using namespace properties;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Prices, AStorePriceIsCutDownToItsAmountWithAllOfItsThousands) {
    // The pairs pin down rules that are easy to upset. A final .00 goes when commas group the
    // thousands, so 1,299.00 becomes 1,299, but it stays in 13.00 and behind an apostrophe or a
    // space. Other cents stay, as in 1,234.56. A single digit with its sign comes back whole, as
    // $9 and 5 € show.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"US$ 4.99", "4.99"},
        {"¥120", "120"},
        {"1,299.00", "1,299"},
        {"$9", "$9"},
        {"5", "5"},
        {"Mx$13.00", "13.00"},
        {"1,29 €", "1,29"},
        {"0.99", "0.99"},
        {"1,099,000 ₫", "1,099,000"},
        {"$1,000,000.00", "1,000,000"},
        {"12.345.678 Rp", "12.345.678"},
        // Cents behind a grouped amount, and India's groups of two.
        {"$1,234.56", "1,234.56"},
        {"1.234,56 €", "1.234,56"},
        {"R$ 1.234,56", "1.234,56"},
        {"CHF 1'234.50", "1'234.50"},
        {"₹1,23,456.00", "1,23,456"},
        {"₹12,34,567.89", "12,34,567.89"},
        {"₹1,799.00", "1,799"},
        {"1,23", "1,23"},
        // Thousands apart by a space, a no-break space, a narrow one or an apostrophe.
        {"19 990 Ft", "19 990"},
        {"19\u00a0990\u00a0Ft", "19\u00a0990"},
        {"1\u00a0299,00\u00a0€", "1\u00a0299,00"},
        {"1\u202f299,00\u00a0zł", "1\u202f299,00"},
        {"2 490 Kč", "2 490"},
        {"CHF\u00a01 234 567.50", "1 234 567.50"},
        {"CHF\u00a01\u2019299.00", "1\u2019299.00"},
        {"5 990 Ft", "5 990"},
        {"R$\u00a049,90", "49,90"},
        // A space that three digits do not follow parts the amount from what is not a part of it.
        {"12 99", "12"},
        {"12 3456", "12"},
        {"5 €", "5 €"},
    };
    for (const auto& [store, shown] : cases)
        EXPECT_EQ(shownPrice(store), shown) << store;
}

TEST(Prices, TheCountryChoosesTheCurrency) {
    // Countries without a currency of their own in the table fall back to the dollar, among them
    // CH, and so does an empty country.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"AT", currencyCodeEuro},   {"MC", currencyCodeEuro},   {"XK", currencyCodeEuro},
        {"GB", currencyCodeUK},     {"CA", currencyCodeCanada}, {"AU", currencyCodeAustralia},
        {"MX", currencyCodeMexico}, {"CH", currencyCodeUSD},    {"", currencyCodeUSD},
    };
    for (const auto& [country, currency] : cases)
        EXPECT_EQ(getCurrency(country), currency) << country;
}

// Opens the road over a scripted store before each test and collects the events that a purchase
// sends, so a test can check both the profile and what the rest of the game hears.
class Purchases : public testing::Test {
protected:
    void SetUp() override {
        road.open(&store);
        scope.listen(eventTypeIapBought, [this](const IapBought& bought) { announced.push_back(bought); });
        scope.listen(eventTypeIapGranted, [this] { ++granted; });
        scope.listen(eventTypeDisableAds, [this] { ++adsDisabled; });
        scope.listen(eventTypeRegenerateAndShowChallengeBar,
                     [this](const RegenerateChallengeBar& bar) { barShown.push_back(!bar.doNotShow); });
        scope.listen(eventTypeAnimateUpdateCurrency,
                     [this](const AnimateUpdateCurrency& count) { countedUp.push_back(count.value); });
    }

    void buy(std::string_view type) {
        // Goes through the event, as a press in the shop would, so the modules' own listeners are
        // tested too.
        road.engine.engine.events.dispatch(eventTypeIapBuy, {.type = std::string(type)});
    }

    PurchaseRoad road;
    ScriptedStore store;
    // Built after the road because it listens on the road's engine, and gone before it for the
    // same reason.
    Scope scope{road.engine.engine};
    std::vector<IapBought> announced;
    int granted = 0; // what analytics counts as revenue, unless it was restored
    int adsDisabled = 0;
    std::vector<bool> barShown;
    std::vector<int> countedUp;
};

TEST_F(Purchases, APackIsCreditedOnceAndEndsTheAdsTheFirstTime) {
    const std::string pack2 = road.idOf(iapTypeHardCurrency2);
    buy(iapTypeHardCurrency2);
    ASSERT_THAT(store.purchases, ElementsAre(pack2));
    // The indicator is on from the buy until the store's answer, which the scripted store has not
    // given yet.
    EXPECT_TRUE(road.dialogs.indicatorShown);

    store.deliver(TransactionState::purchased, pack2);
    EXPECT_FALSE(road.dialogs.indicatorShown);
    EXPECT_EQ(road.stars(), startingCurrency + iapTypeHardCurrencyValue2);
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre("Your 1650 stars have arrived. Enjoy!"));
    EXPECT_TRUE(road.player.getValue(keys::adsDisabled));
    EXPECT_FALSE(road.bannerRoom.bannerDisplayed);
    EXPECT_THAT(barShown, ElementsAre(false)) << "rebuilt, not shown, after a bought purchase";
    EXPECT_THAT(store.finished, ElementsAre(pack2));

    // The second purchase finds the ads already ended, so adsDisabled stays at 1. It sets
    // doubleStars, and its count-up event is still sent, with a value of 0.
    store.deliver(TransactionState::purchased, road.idOf(iapTypeHardCurrency5));
    EXPECT_TRUE(road.player.getValue(keys::doubleStars));
    EXPECT_EQ(adsDisabled, 1);
    EXPECT_THAT(countedUp, ElementsAre(iapTypeHardCurrencyValue2, 0));
}

TEST_F(Purchases, AFirstPurchaseThatComesByARestoreShowsTheChallengeBar) {
    // Nothing was bought before, so this is the profile's first purchase. Bought, it would rebuild
    // the bar hidden, as in the test above; restored, it asks for the bar to be shown.
    store.deliver(TransactionState::restored, road.idOf(iapTypeHardCurrency5));
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_TRUE(announced[0].restored);
    EXPECT_THAT(barShown, ElementsAre(true));
}

// The credit stands only once it is on disk; the store keeps the transaction open and brings it back. The player
// hears that it will come.
TEST_F(Purchases, APurchaseThatCannotBeSavedIsNeitherKeptNorFinished) {
    const std::string pack1 = road.idOf(iapTypeHardCurrency1);
    // The disk fails before the delivery, so the credit is tried and then taken back: stars and
    // ads are as they were, and the store is told nothing that would close the transaction.
    road.disk.full = true;
    store.deliver(TransactionState::purchased, pack1);
    EXPECT_EQ(road.stars(), startingCurrency);
    EXPECT_TRUE(road.player.adsAreEnabled());
    EXPECT_THAT(store.finished, IsEmpty());
    EXPECT_THAT(store.consumed, IsEmpty());
    EXPECT_EQ(adsDisabled, 0);
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre(road.language.text(texts::nativeAlertIAPNotSavedText)));

    road.disk.full = false;
    // The same transaction identifier comes back and is paid this time. The failed attempt must
    // not have left it in the ledger of paid ones, or the player would lose the stars.
    store.deliverAgain(store.delivered.back());
    EXPECT_EQ(road.stars(), startingCurrency + iapTypeHardCurrencyValue1);
    EXPECT_THAT(store.finished, ElementsAre(pack1));
    EXPECT_EQ(granted, 1) << "one purchase, one report of its revenue";
}

// A death between the save of the credit and the finish leaves the purchase open at the store, which delivers it
// again: at every store, each pack.
TEST(PurchasesAtEveryStore, APurchaseDeliveredAgainIsClosedWithoutBeingPaidAgain) {
    const std::pair<std::string_view, Device> stores[] = {
        {"apple", {}},
        {"google", {.system = OperatingSystem::android, .targetStore = TargetStore::google}},
        {"amazon", {.system = OperatingSystem::android, .targetStore = TargetStore::amazon}}};
    for (const auto& [name, device] : stores) {
        // A new road and store for each pack keep the stars, the ledger and the counts of one case
        // out of the next.
        for (const properties::StarPack& pack : starPacks) {
            SCOPED_TRACE(fmt::format("{} {}", name, pack.code));
            PurchaseRoad road(device);
            ScriptedStore store;
            road.open(&store);
            int granted = 0;
            Scope scope(road.engine.engine);
            scope.listen(eventTypeIapGranted, [&] { ++granted; });
            store.deliver(TransactionState::purchased, road.idOf(pack.type));
            // The second delivery carries the identifier that the first one left in the ledger, so
            // it adds no stars, no alert and no report of revenue.
            store.deliverAgain(store.delivered.back());
            EXPECT_EQ(road.stars(), startingCurrency + pack.stars);
            EXPECT_EQ(granted, 1);
            EXPECT_EQ(road.dialogs.alerts.size(), 1U);
            // The store hears of the closing both times. Were the second one left out, a purchase
            // whose finish was lost would stay open and come back at each launch.
            const std::vector<std::string> closed(2, road.idOf(pack.type));
            EXPECT_EQ(name == "google" ? store.consumed : store.finished, closed);
        }
    }
}

// It holds what the store may still bring back, which is never more than a few of the latest.
TEST_F(Purchases, TheLedgerKeepsTheLatestPurchasesOnly) {
    const std::string pack1 = road.idOf(iapTypeHardCurrency1);
    // Ten more purchases than the ledger holds. They share a product but not an identifier, so
    // each is a new entry and the size must stop at kept.
    for (std::size_t purchase = 0; purchase < PurchaseLedger::kept + 10; ++purchase)
        store.deliver(TransactionState::purchased, pack1);
    const int paid = road.stars();
    EXPECT_EQ(road.player.getValue(keys::paidTransactions).size(), PurchaseLedger::kept);
    // The latest transaction is still in the ledger after the cut, so its return pays nothing. If
    // the cut took the newest entries instead, this would credit the pack again.
    store.deliverAgain(store.delivered.back());
    EXPECT_EQ(road.stars(), paid);
}

TEST_F(Purchases, CancelsAndFailuresAreToldAndFinished) {
    const std::string pack1 = road.idOf(iapTypeHardCurrency1);
    store.deliver(TransactionState::cancelled, pack1);
    // Error 2 is treated as a plain failure. Error 7 takes another way on Google Play, tested
    // further down.
    store.deliver(TransactionState::failed, pack1, 2);
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre(road.language.text(texts::nativeAlertTransactionCanceled),
                                                       road.language.text(texts::nativeAlertTransactionFailed)));
    // Both are closed at the store although they brought no stars; left open, they could be
    // delivered again.
    EXPECT_THAT(store.finished, ElementsAre(pack1, pack1));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(road.stars(), startingCurrency);
}

TEST_F(Purchases, AnUnknownProductIsNeitherCreditedNorFinished) {
    // With no product to match, there is nothing to credit, and finishing would close a payment
    // the player got nothing for. The indicator must go off all the same.
    store.deliver(TransactionState::purchased, "com.elsewhere.something");
    EXPECT_TRUE(announced.empty());
    EXPECT_THAT(store.finished, IsEmpty());
    EXPECT_FALSE(road.dialogs.indicatorShown);
}

TEST_F(Purchases, NothingIsAskedOfAStoreThatCannotSell) {
    store.canBuy = false;
    // SetUp has already opened the road over a store that could sell, so the modules are built
    // again after the change.
    road.open(&store);
    buy(iapTypeHardCurrency1);
    EXPECT_THAT(store.purchases, IsEmpty());
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre(road.language.text(texts::nativeAlertIAPNotAvailable)));
}

TEST_F(Purchases, WithoutAStoreABuyIsRefusedAndTheIndicatorStaysOff) {
    // A null store is an allowed state: the buy must end in the alert and must not leave the
    // indicator waiting for an answer that cannot come.
    road.open(nullptr);
    buy(iapTypeHardCurrency1);
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre(road.language.text(texts::nativeAlertIAPNotAvailable)));
    EXPECT_FALSE(road.dialogs.indicatorShown);
}

// A purchase that the store hands over at launch waits for the board, trying every five seconds.
TEST_F(Purchases, APurchaseBeforeTheBoardIsOpenIsAnnouncedAtTheNextTry) {
    road.flags.IAP_CAN_BE_USED = false;
    store.deliver(TransactionState::purchased, road.idOf(iapTypeHardCurrency1));
    // The tries are five seconds apart and begin with the delivery. The flag is back after 1000
    // ms, but at 4900 nothing has happened, because the flag is looked at just when a try is due.
    // At 5100 the try at 5000 has announced the purchase.
    road.engine.wait(1000);
    road.flags.IAP_CAN_BE_USED = true;
    road.engine.wait(3900);
    EXPECT_TRUE(announced.empty());
    road.engine.wait(200);
    EXPECT_EQ(announced.size(), 1U);
    EXPECT_EQ(road.stars(), startingCurrency + iapTypeHardCurrencyValue1);
}

TEST(PurchasesAbroad, APurchaseReportsTheFixedPriceOfTheDevicesCurrency) {
    // The country has to be given when the road is built, so these tests make their own instead of
    // using the fixture's.
    PurchaseRoad road({.country = "CA"});
    ScriptedStore store;
    road.open(&store);
    std::vector<IapBought> announced;
    Scope scope(road.engine.engine);
    scope.listen(eventTypeIapBought, [&](const IapBought& bought) { announced.push_back(bought); });
    store.deliver(TransactionState::purchased, road.idOf(iapTypeHardCurrency1));
    ASSERT_EQ(announced.size(), 1U);
    // No prices were loaded from this store, so the report takes the fixed Canadian one, as text
    // and with its currency code.
    EXPECT_EQ(announced[0].price, "1.19");
    EXPECT_EQ(announced[0].currency, currencyCodeCanada);
}

TEST(PurchasesAbroad, AStoreWithoutPricesIsStoodInForByTheFixedOnes) {
    // The first entry spells out its types, and the bare braces after it are read as the same kind
    // of pair.
    for (const auto& [country, expected] : {std::pair{"AU", std::array{"1.29", "6.49", "12.99", "24.99", "69.99"}},
                                            {"MX", {"13.00", "65.99", "129.99", "259.99", "649.99"}},
                                            {"US", {"0.99", "4.99", "9.99", "19.99", "49.99"}}}) {
        PurchaseRoad road({.country = country});
        ScriptedStore store;
        road.open(&store);
        PriceList prices;
        Scope scope(road.engine.engine);
        scope.listen(eventTypeIapPricesList, [&](const IapPricesList& answer) { prices = answer.prices; });
        // pricesAnswer is unset, so the store cannot be asked and the list arrives during the
        // dispatch. The listener must therefore be there first.
        road.engine.engine.events.dispatch(eventTypeIapGetPrices);
        EXPECT_THAT(prices, ElementsAre(std::pair{std::string(iapTypeHardCurrency1), expected[0]},
                                        std::pair{std::string(iapTypeHardCurrency2), expected[1]},
                                        std::pair{std::string(iapTypeHardCurrency3), expected[2]},
                                        std::pair{std::string(iapTypeHardCurrency4), expected[3]},
                                        std::pair{std::string(iapTypeHardCurrency5), expected[4]}))
            << country;
    }
}

class GooglePlayPurchases : public Purchases {
protected:
    // Runs after the road is built but before SetUp, so the modules are opened with the Android
    // device already in place.
    GooglePlayPurchases() { road.device = {.system = OperatingSystem::android, .targetStore = TargetStore::google}; }
};

TEST_F(GooglePlayPurchases, PacksAreConsumedAndTheDoubleValueIsKept) {
    road.open(&store);
    for (const std::string_view type : {iapTypeHardCurrency1, iapTypeHardCurrency5})
        store.deliver(TransactionState::purchased, road.idOf(type));
    // A cancelled pack is consumed too: the way a transaction is closed depends on the product,
    // not on how it ended.
    store.deliver(TransactionState::cancelled, road.idOf(iapTypeHardCurrency3));
    EXPECT_THAT(store.consumed, ElementsAre(road.idOf(iapTypeHardCurrency1), road.idOf(iapTypeHardCurrency3)));
    // The fifth pack is finished without being consumed, because it gives a lasting right;
    // consumed, it would no longer count as owned and could not be restored.
    EXPECT_THAT(store.finished, ElementsAre(road.idOf(iapTypeHardCurrency5)));
    EXPECT_TRUE(Iap::isAndroidConsumable(iapTypeHardCurrency4));
    EXPECT_FALSE(Iap::isAndroidConsumable(iapTypeHardCurrency5));
}

// The restore gives the owned item back as purchased, maybe after others, and ends with it: another purchase, which
// comes meanwhile or later, is a new one.
TEST_F(GooglePlayPurchases, AnItemAlreadyOwnedIsRestoredWithoutAnAlertUntilItIsBack) {
    road.open(&store);
    const std::string owned = road.idOf(iapTypeHardCurrency5);
    buy(iapTypeHardCurrency5);
    // Error 7 on Google Play starts a restore in place of the failure alert. The transaction is
    // left unfinished, and the item is remembered until it returns.
    store.deliver(TransactionState::failed, owned, 7);
    EXPECT_EQ(store.restores, 1);
    EXPECT_TRUE(road.dialogs.alerts.empty());
    EXPECT_THAT(store.finished, IsEmpty());

    // All three arrive as purchased, so the state cannot tell which one the restore brought. The
    // first pack does not match the remembered item and stays a new purchase, the fifth matches
    // and ends the wait, and the second is new again.
    for (const std::string_view type : {iapTypeHardCurrency1, iapTypeHardCurrency5, iapTypeHardCurrency2})
        store.deliver(TransactionState::purchased, road.idOf(type));
    ASSERT_EQ(announced.size(), 3U);
    EXPECT_FALSE(announced[0].restored) << "the restore concerns the owned item alone";
    EXPECT_TRUE(announced[1].restored);
    EXPECT_FALSE(announced[2].restored);
}

TEST_F(GooglePlayPurchases, ABuyWhilePricesLoadIsRefusedWithTheLoadingAlert) {
    // An empty list is enough: the store can load prices, and the request stays open until
    // answerPrices.
    store.pricesAnswer = std::vector<StoreProduct>{};
    road.open(&store);
    road.engine.engine.events.dispatch(eventTypeIapGetPrices);
    buy(iapTypeHardCurrency1);
    road.engine.engine.events.dispatch(eventTypeIapGetPrices);
    EXPECT_THAT(store.purchases, IsEmpty());
    // One alert is for the buy and one for the second request for prices; the first request
    // started the loading and gave none.
    EXPECT_THAT(road.dialogs.alertTexts(), ElementsAre(Iap::loadingPricesText, Iap::loadingPricesText));

    // Ends the loading, after which the same buy goes through to the store.
    store.answerPrices();
    buy(iapTypeHardCurrency1);
    EXPECT_EQ(store.purchases.size(), 1U);
}

TEST_F(GooglePlayPurchases, ARestoreFromTheSettingsCountsEvenAPurchasedOneAsRestored) {
    road.open(&store);
    // With this flag the transaction is announced as restored although its state says purchased,
    // which keeps it out of the revenue.
    road.flags.androidRestoringPurchases = true;
    road.engine.engine.events.dispatch(eventTypeRestoreIAP);
    EXPECT_TRUE(road.dialogs.indicatorShown);
    store.deliver(TransactionState::purchased, road.idOf(iapTypeHardCurrency5));
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_TRUE(announced[0].restored);
    // Set by hand, as the delivery may have switched it off already. What is left to prove is that
    // the timer of the restore switches it off by itself, with 20 ms to spare.
    road.dialogs.indicatorShown = true;
    road.engine.wait(StoreWrapper::restoreTime + 20);
    EXPECT_FALSE(road.dialogs.indicatorShown) << "switched off after a moment, whatever came back";
}

} // namespace
} // namespace tombrelle::test
