/*
 * Stands between Iap and the platform's store, which may be null. The store's name, the currency
 * and whether buying is possible are settled once in the constructor, and later calls choose
 * product ids and the way to finish a transaction by that name. Product types go out as store ids
 * through productId and come back as types through getIapType.
 */
#include "services/purchases/store_wrapper.hpp"

#include "core/events/input_events.hpp"
#include "core/language/texts.hpp"
#include "core/log.hpp"
#include "services/purchases/prices.hpp"

namespace tombrelle {

namespace {

constexpr std::size_t soldProducts = 5;

// The device's target store wins over what the store reports as available, and Google over Apple
// when both are. A null store gives none whatever the target, so any other name means that there
// is a store.
StoreName storeNameOf(const Store* store, const Device& device) {
    if (!store)
        return StoreName::none;
    if (device.targetStore == TargetStore::amazon)
        return StoreName::amazon;
    if (device.targetStore == TargetStore::google)
        return StoreName::google;
    const AvailableStores available = store->availableStores();
    if (available.google)
        return StoreName::google;
    return available.apple ? StoreName::apple : StoreName::none;
}

} // namespace

// The initialisers read needs, as the parameter has been moved from, so needs must be declared
// before the members built from it.
StoreWrapper::StoreWrapper(Needs wrapperNeeds)
    : needs(std::move(wrapperNeeds)), name(storeNameOf(needs.store, needs.device)),
      currency(tombrelle::getCurrency(needs.device.country)), canBuy(needs.store && needs.store->canMakePurchases()),
      scope(needs.loop) {}

void StoreWrapper::init(Store::Listener handler) {
    if (!consistent(static_cast<bool>(handler), "the store needs a transaction handler"))
        return;
    transactionHandler = std::move(handler);
    if (needs.store)
        needs.store->init(
            scope.guard([this](const StoreTransaction& transaction) { transactionHandler(transaction); }));
}

ProductInfo StoreWrapper::getProductInfo(std::string_view type) const {
    return {currency, cleanPrice(currency, type)};
}

std::optional<std::string> StoreWrapper::productId(std::string_view type) const {
    if (name == StoreName::none) {
        needs.alerts.tell(texts::nativeAlertErrorTitle, texts::nativeAlertIAPUnsupportedStoreText);
        return std::nullopt;
    }
    // Any store but Apple's, Amazon included, goes by the Google id.
    const TargetStore store = name == StoreName::apple ? TargetStore::apple : TargetStore::google;
    for (const Product& product : needs.products)
        if (product.type == type || product.code == type)
            return product.idAt(store);
    return std::nullopt;
}

std::vector<std::string> StoreWrapper::getProductsList() const {
    std::vector<std::string> identifiers;
    if (name == StoreName::none)
        return identifiers;
    const TargetStore store = name == StoreName::apple ? TargetStore::apple : TargetStore::google;
    for (const Product& product : needs.products)
        identifiers.push_back(product.idAt(store));
    return identifiers;
}

void StoreWrapper::loadProducts(std::function<void(const std::vector<StoreProduct>&)> onAnswer) {
    if (needs.store && needs.store->canLoadProducts()) {
        needs.store->loadProducts(getProductsList(), scope.guard(std::move(onAnswer)));
        return;
    }
    // This answer comes before the method returns, so a caller has to set its waiting state before
    // the call, as Iap::getPrices does.
    std::vector<StoreProduct> fallback;
    for (std::size_t i = 0; i < std::min(soldProducts, needs.products.size()); ++i) {
        const std::string& type = needs.products[i].type;
        // The type takes the place of the store's id, which getIapType accepts as well. In euros,
        // iapTypeHardCurrency2 gets "4.99".
        fallback.push_back({.productIdentifier = type, .localizedPrice = std::string(*cleanPrice(currency, type))});
    }
    onAnswer(fallback);
}

void StoreWrapper::purchase(const std::vector<std::string>& types) {
    if (!consistent(types.size() == 1, "a purchase is of exactly one product"))
        return;
    // An identifier comes back only under a name other than none, which implies that the store is
    // not null.
    if (const std::optional<std::string> identifier = productId(types.front()))
        needs.store->purchase(*identifier);
}

void StoreWrapper::finishTransaction(const StoreTransaction& transaction, bool consumable) {
    if (!needs.store)
        return;
    if (name == StoreName::google && consumable)
        needs.store->consumePurchase(transaction.productIdentifier);
    else
        needs.store->finishTransaction(transaction);
}

void StoreWrapper::restore() {
    if (needs.store)
        needs.store->restore();
    // Runs without a store too and waits for no result, so the indicator that Iap::restore
    // switched on goes off even when nothing is given back.
    scope.after(restoreTime, [this] {
        needs.dialogs.setActivityIndicator(false);
        needs.loop.events.dispatch(eventTypeToggleButton, {.state = true});
    });
}

std::optional<std::string> StoreWrapper::getIapType(std::string_view identifier) const {
    for (const Product& product : needs.products)
        if (product.iosId == identifier || product.androidId == identifier || product.type == identifier)
            return product.type;
    return std::nullopt;
}

} // namespace tombrelle
