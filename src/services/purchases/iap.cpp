#include "services/purchases/iap.hpp"

#include "core/events/input_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/language/texts.hpp"
#include "core/log.hpp"
#include "core/properties/products.hpp"
#include "services/purchases/prices.hpp"

#include <utility>

namespace tombrelle {

// Google Play's error code for an item that is already owned.
constexpr int itemAlreadyOwned = 7;

bool Iap::isAndroidConsumable(std::string_view type) {
    return std::ranges::any_of(properties::starPacks, [type](const auto& pack) { return pack.type == type; });
}

Iap::Iap(StoreWrapper& wrapper, Player& player, const ServiceFlags& flags, Dialogs& systemDialogs,
         const Alerts& gameAlerts)
    : storeWrapper(wrapper), ledger(player), serviceFlags(flags), dialogs(systemDialogs), alerts(gameAlerts),
      events(wrapper.loop().events), scope(wrapper.loop()) {
    scope.listen(eventTypeIapFinished,
                 [this](const IapFinished& finished) { finishTransaction(finished.transaction); });
    scope.listen(eventTypeIapGetPrices, [this] { getPrices(); });
    scope.listen(eventTypeIapBuy, [this](const IapBuy& request) { buy(request); });
    scope.listen(eventTypeRestoreIAP, [this] { restore(); });
    scope.listen(eventTypeStartGame, [this] { runIsOn = true; });
    // A frame later, so that the menu has begun its own move-in when the grant sends the counter and the bar their
    // news.
    scope.listen(eventTypeMenuMoveIn, [this] {
        runIsOn = false;
        if (!heldForMenu.empty())
            scope.after(1, [this] { announceHeld(); });
    });
    storeWrapper.init([this](const StoreTransaction& transaction) { handleInAppPurchase(transaction); });
}

void Iap::tellLoadingPrices() const {
    alerts.tell(texts::nativeAlertErrorTitle, std::string(loadingPricesText));
}

void Iap::buy(const IapBuy& request) {
    if (!consistent(!request.type.empty(), "a purchase needs a product type"))
        return;
    if (!storeWrapper.canMakePurchases()) {
        alerts.tell(texts::nativeAlertInfoTitle, texts::nativeAlertIAPNotAvailable);
        return;
    }
    if (storeWrapper.isAndroid() && loadingProducts) {
        tellLoadingPrices();
        return;
    }
    ownedBeingRestored.reset();
    storeWrapper.purchase({request.type});
    // Without a store there is only the wrapper's alert, and no answer would switch the indicator off.
    if (storeWrapper.storeName() != StoreName::none)
        indicator(true);
}

void Iap::handleInAppPurchase(const StoreTransaction& transaction) {
    switch (transaction.state) {
    case TransactionState::purchased:
    case TransactionState::restored: {
        indicator(false);
        const std::optional<std::string> type = storeWrapper.getIapType(transaction.productIdentifier);
        if (!type) {
            if (developmentBuild)
                dialogs.showAlert({.title = "ERROR",
                                   .text = "You bought something, but we have no clue what! Product id:" +
                                           transaction.productIdentifier,
                                   .buttons = {"OK"}});
            return;
        }
        events.dispatch(eventTypeToggleButton, {.state = true});
        const ProductInfo info = storeWrapper.getProductInfo(*type);
        const auto kept = prices.find(*type);
        std::string price = info.price ? std::string(*info.price) : kept != prices.end() ? kept->second : "";
        // The owned item that Google Play would not sell was paid for already, and its return ends the restore.
        const bool isTheOwnedItem = ownedBeingRestored == transaction.productIdentifier;
        if (isTheOwnedItem)
            ownedBeingRestored.reset();
        announce({.type = *type,
                  .transaction = transaction,
                  .currency = std::string(info.currency),
                  .price = std::move(price),
                  .restored = serviceFlags.androidRestoringPurchases || isTheOwnedItem ||
                              transaction.state == TransactionState::restored});
        break;
    }
    case TransactionState::cancelled:
        alerts.tell(texts::nativeAlertInfoTitle, texts::nativeAlertTransactionCanceled);
        events.dispatch(eventTypeToggleButton, {.state = true});
        finishTransaction(transaction);
        indicator(false);
        break;
    case TransactionState::failed:
        log::error("the purchase of {} failed: {} {}", transaction.productIdentifier, transaction.errorType,
                   transaction.errorString);
        if (isGooglePlay() && transaction.errorType == itemAlreadyOwned) {
            ownedBeingRestored = transaction.productIdentifier;
            storeWrapper.restore();
        } else {
            alerts.tell(texts::nativeAlertInfoTitle, texts::nativeAlertTransactionFailed);
            finishTransaction(transaction);
        }
        indicator(false);
        break;
    default: indicator(false); break;
    }
}

// The grant needs the board's world around it, so a purchase that the store delivers early waits for that. A store
// delivers a purchase again until the game finishes it: at each launch, on a restore, and on Google Play when the
// player buys what is not consumed yet. Such a copy of a purchase paid out is finished at once, and a copy of one that
// waits is dropped, since finishing the first closes the same transaction.
void Iap::announce(IapBought purchase) {
    if (ledger.isPaid(purchase.transaction)) {
        finishTransaction(purchase.transaction);
        return;
    }
    if (isWaitingAlready(purchase.transaction))
        return;
    const int delivery = ++deliveries;
    waiting.emplace(delivery, std::move(purchase));
    announceWaiting(delivery);
}

void Iap::announceWaiting(int delivery) {
    const auto found = waiting.find(delivery);
    if (!serviceFlags.IAP_CAN_BE_USED) {
        scope.after(announceRetryTime, [this, delivery] { announceWaiting(delivery); });
    } else if (runIsOn) {
        heldForMenu.push_back(delivery);
    } else {
        const IapBought purchase = std::move(found->second);
        waiting.erase(found);
        events.dispatch(eventTypeIapBought, purchase);
    }
}

void Iap::announceHeld() {
    for (const int delivery : std::exchange(heldForMenu, {}))
        announceWaiting(delivery);
}

bool Iap::isWaitingAlready(const StoreTransaction& transaction) const {
    return !transaction.identifier.empty() && std::ranges::any_of(waiting, [&](const auto& entry) {
        return entry.second.transaction.identifier == transaction.identifier;
    });
}

void Iap::finishTransaction(const StoreTransaction& transaction) {
    const std::optional<std::string> type = storeWrapper.getIapType(transaction.productIdentifier);
    storeWrapper.finishTransaction(transaction, type && isAndroidConsumable(*type));
}

void Iap::restore() {
    indicator(true);
    storeWrapper.restore();
}

// Our product types are no numbers, so a kept list never answers for the store: every shop asks it again.
void Iap::getPrices() {
    if (storeWrapper.isAndroid() && loadingProducts) {
        tellLoadingPrices();
        return;
    }
    loadingProducts = true;
    storeWrapper.loadProducts([this](const std::vector<StoreProduct>& products) { takePrices(products); });
}

void Iap::takePrices(const std::vector<StoreProduct>& products) {
    loadingProducts = false;
    for (const StoreProduct& product : products) {
        const std::optional<std::string> type = storeWrapper.getIapType(product.productIdentifier);
        if (!type)
            continue;
        prices[*type] = shownPrice(product.price.value_or(product.localizedPrice.value_or("")));
    }
    events.dispatch(eventTypeIapPricesList, {.prices = prices});
}

} // namespace tombrelle
