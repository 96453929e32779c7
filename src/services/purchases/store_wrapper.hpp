// The one place that speaks to the store: which store the device has, the products' ids there, prices and purchases.
#pragma once

#include "core/definitions/iap_table.hpp"
#include "engine/loop/scope.hpp"
#include "platform/store.hpp"
#include "presentation/alerts.hpp"

namespace tombrelle {

enum class StoreName { none, apple, google, amazon };

struct ProductInfo {
    std::string_view currency;
    std::optional<std::string_view> price; // the fixed one
};

class StoreWrapper {
public:
    struct Needs {
        EventLoop& loop;
        Store* store; // the device's, or the game's own simulator; none where there is no store at all
        const Device& device;
        Dialogs& dialogs;
        const Alerts& alerts;
        std::vector<Product> products; // the star packs and the double value first, in the order of their types
    };

    explicit StoreWrapper(Needs needs);

    // Every transaction of the store reaches the handler.
    void init(Store::Listener handler);

    std::string_view getCurrency() const { return currency; }
    ProductInfo getProductInfo(std::string_view type) const;

    // Asks the store, or where it cannot load prices answers at once with the fixed ones, by product type.
    void loadProducts(std::function<void(const std::vector<StoreProduct>&)> onAnswer);

    // Takes a list of exactly one product type.
    void purchase(const std::vector<std::string>& types);

    // Consumes the product on Google Play when it is a consumable; finishes the transaction anywhere else.
    void finishTransaction(const StoreTransaction& transaction, bool consumable);

    // Switches the activity indicator off and the buttons on again after a moment, whatever has come back by then.
    void restore();

    // The product type of a store id at any store, or of a type; none for what the game does not sell.
    std::optional<std::string> getIapType(std::string_view identifier) const;

    bool canMakePurchases() const { return canBuy; }
    StoreName storeName() const { return name; }
    bool isAndroid() const { return needs.device.isAndroid(); }
    EventLoop& loop() const { return needs.loop; }

    static constexpr double restoreTime = 500;

private:
    std::optional<std::string> productId(std::string_view type) const;
    std::vector<std::string> getProductsList() const;

    Needs needs;
    StoreName name;
    std::string_view currency;
    bool canBuy = false;
    Store::Listener transactionHandler;
    Scope scope;
};

} // namespace tombrelle
