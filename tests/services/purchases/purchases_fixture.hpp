// The road of a purchase without a game around it: a store that the test answers for, and a profile whose disk can
// be made to fail.
#pragma once

#include "core/definitions/iap_table.hpp"
#include "services/purchases/iap.hpp"
#include "services/purchases/purchase_grant.hpp"
#include "support/full_disk.hpp"
#include "support/test_engine.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {

// Stands between the test and the modules: requests are written down, and nothing comes back until
// the test calls deliver or answerPrices. That lets a test look at the state between a request and
// its answer.
class ScriptedStore : public Store {
public:
    AvailableStores availableStores() const override { return {.apple = true}; }
    void init(Listener function) override { listener = std::move(function); }
    bool canMakePurchases() const override { return canBuy; }
    // An empty list in pricesAnswer still counts as a store that can load prices; just the lack of
    // a value makes it one that cannot.
    bool canLoadProducts() const override { return pricesAnswer.has_value(); }
    void loadProducts(const std::vector<std::string>&,
                      std::function<void(const std::vector<StoreProduct>&)> onAnswer) override {
        // Held back, not answered, so a test can act while the prices are still loading.
        pendingPrices = std::move(onAnswer);
    }
    void purchase(const std::string& identifier) override { purchases.push_back(identifier); }
    void finishTransaction(const StoreTransaction& transaction) override {
        finished.push_back(transaction.productIdentifier);
    }
    void consumePurchase(const std::string& identifier) override { consumed.push_back(identifier); }
    void restore() override { ++restores; }

    // Each delivery is a transaction of its own, as each purchase is.
    void deliver(TransactionState state, const std::string& identifier, int errorType = 0) {
        // The identifier is built before the entry is added, so the first delivery is
        // transaction-1. Two deliveries of the same product differ in it, which makes them two
        // purchases; deliverAgain repeats one with its old identifier.
        delivered.push_back({.state = state,
                             .productIdentifier = identifier,
                             .identifier = "transaction-" + std::to_string(delivered.size() + 1),
                             .errorType = errorType});
        // Needs a listener from init, so the road must have been opened with this store first:
        // calling an empty std::function throws.
        listener(delivered.back());
    }

    // As at a launch after the game died before it finished the transaction.
    void deliverAgain(const StoreTransaction& transaction) { listener(transaction); }

    // Valid after a loadProducts call and with pricesAnswer set, since both are used unchecked.
    void answerPrices() { pendingPrices(*pricesAnswer); }

    bool canBuy = true;
    std::optional<std::vector<StoreProduct>> pricesAnswer; // none: the store cannot load prices
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    std::vector<std::string> consumed;
    int restores = 0;
    std::vector<StoreTransaction> delivered;

private:
    Listener listener;
    std::function<void(const std::vector<StoreProduct>&)> pendingPrices;
};

// Keeps the alerts in the order shown and the last state of the activity indicator; the other
// dialogs are ignored.
class RecordingDialogs : public Dialogs {
public:
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void setActivityIndicator(bool shown) override { indicatorShown = shown; }
    void showShareSheet(ShareRequest) override {}
    void showRatePopup(const StorePage&) override {}
    void showStorePopup(const StorePage&) override {}

    std::vector<std::string> alertTexts() const {
        std::vector<std::string> texts;
        for (const Alert& alert : alerts)
            texts.push_back(alert.text);
        return texts;
    }

    std::vector<Alert> alerts;
    bool indicatorShown = false;
};

// The members are built in the order of their declaration, which the constructor relies on: the
// language needs the device, the options need the engine, clock, folder and disk, and the player
// needs the options. Moving a member can hand an unbuilt object to the next.
struct PurchaseRoad {
    explicit PurchaseRoad(Device givenDevice = {}, std::string_view profile = "{}")
        : device(std::move(givenDevice)), language(resourceFolder(), device),
          options(engine.engine, clock, {folder.path(), "test", &disk}),
          player(withProfile(profile), engine.engine.events, clock, characters, powerups), alerts(dialogs, language) {}

    // The game's modules, over the store given, or none.
    void open(Store* store) {
        // The wrapper comes first because iap takes a reference to what is inside it. A second
        // call replaces the modules, so a test can change the store or the device and open the
        // road anew.
        wrapper.emplace(StoreWrapper::Needs{engine.engine, store, device, dialogs, alerts,
                                            iapTable(BuildSettings::ofThisBuild(), characters)});
        grant.emplace(engine.engine, player, bannerRoom, alerts, language);
        iap.emplace(*wrapper, player, flags, dialogs, alerts);
    }

    std::string idOf(std::string_view type) const {
        // Looks up the identifier for the present device at each call, so it follows a later
        // change of device. Amazon gets the Google identifier as well, since the choice is between
        // Android and the rest. An unknown type gives an empty string.
        for (const Product& product : iapTable(BuildSettings::ofThisBuild(), characters))
            if (product.type == type)
                return product.idAt(device.isAndroid() ? TargetStore::google : TargetStore::apple);
        return "";
    }

    int stars() const { return player.getValue(keys::currencyCounter); }

    TestEngine engine;
    Device device;
    TemporaryFolder folder;
    TestClock clock;
    FullDisk disk;
    const Language language;
    const Characters characters = Characters::load(resourceFolder());
    const Powerups powerups = Powerups::load(resourceFolder());
    Options options;
    Player player;
    RecordingDialogs dialogs;
    const Alerts alerts;
    // Starts as displayed so that a purchase which ends the ads has a banner to take away.
    BannerRoom bannerRoom{.bannerDisplayed = true};
    ServiceFlags flags{.IAP_CAN_BE_USED = true};
    std::optional<StoreWrapper> wrapper;
    std::optional<PurchaseGrant> grant;
    std::optional<Iap> iap;

private:
    Options& withProfile(std::string_view profile) {
        // Runs while the player is being initialised, so the profile's JSON is in the options
        // before the player's constructor receives them.
        options.readJsonText(profile);
        return options;
    }
};

} // namespace tombrelle::test
