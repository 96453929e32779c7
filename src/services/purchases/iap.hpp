// Carries a purchase from the shop's price button to the store and back: announces what the store delivers, finishes
// it once it has been granted, serves the shop's price request and the settings' restore. What the store delivers on
// its own during a run waits for the menu, since the grant's alert would take the player's taps. A purchase that the
// ledger holds as paid is finished without being announced.
#pragma once

#include "core/events/purchase_events.hpp"
#include "core/state/flags.hpp"
#include "services/purchases/purchase_ledger.hpp"
#include "services/purchases/store_wrapper.hpp"

#include <map>

namespace tombrelle {

class Iap {
public:
    // A purchase that comes before the board is open waits for it, trying again this often.
    static constexpr double announceRetryTime = 5000;

    static constexpr const char* loadingPricesText =
        "Can't buy product while loading prices. Please make sure you are online and try again. If the problem "
        "persists - restart the application";

    // Products that Google Play consumes when their transaction is finished, so that they can be bought again.
    static bool isAndroidConsumable(std::string_view type);

    // Hands the transaction handler to the store last, since the store may deliver what was left open at once.
    Iap(StoreWrapper& storeWrapper, Player& player, const ServiceFlags& serviceFlags, Dialogs& dialogs,
        const Alerts& alerts);

    std::string_view currency() const { return storeWrapper.getCurrency(); }

    // The store's prices by product type, as far as they have come.
    const PriceList& pricesList() const { return prices; }

private:
    void buy(const IapBuy& request);
    void handleInAppPurchase(const StoreTransaction& transaction);
    void announce(IapBought purchase);
    void announceWaiting(int delivery);
    void announceHeld();
    bool isWaitingAlready(const StoreTransaction& transaction) const;
    void finishTransaction(const StoreTransaction& transaction);
    void restore();
    void getPrices();
    void takePrices(const std::vector<StoreProduct>& products);

    void indicator(bool shown) { dialogs.setActivityIndicator(shown); }
    void tellLoadingPrices() const;
    bool isGooglePlay() const { return storeWrapper.storeName() == StoreName::google; }

    StoreWrapper& storeWrapper;
    const PurchaseLedger ledger;
    const ServiceFlags& serviceFlags;
    Dialogs& dialogs;
    const Alerts& alerts;
    Dispatcher& events;
    PriceList prices;
    bool runIsOn = false; // from the start of a run until the menu moves back in
    // What the store delivered before the board was open or during a run, by the order of its coming.
    std::map<int, IapBought> waiting;
    int deliveries = 0;
    std::vector<int> heldForMenu;
    bool loadingProducts = false;
    // An item that Google Play would not sell, as it is owned already, until the restore that follows gives it back:
    // that restore concerns this item alone.
    std::optional<std::string> ownedBeingRestored;
    Scope scope;
};

} // namespace tombrelle
