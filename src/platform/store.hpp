// The platform's in-app purchase store. Its news comes between two frames, and never from inside a call.
#pragma once

#include "platform/store_transaction.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

// Which store the device's own one is.
struct AvailableStores {
    bool google = false;
    bool apple = false;
};

struct StoreProduct {
    std::string productIdentifier;
    std::optional<std::string> price; // a number, in decimal text
    std::optional<std::string> localizedPrice;
};

class Store {
public:
    using Listener = std::function<void(const StoreTransaction&)>;

    virtual ~Store() = default;

    virtual AvailableStores availableStores() const = 0;

    // Every outcome of a purchase, a restore or a consume reaches the listener, and so does each transaction that
    // was left open when the game last ran.
    virtual void init(Listener listener) = 0;

    virtual bool canMakePurchases() const = 0;
    virtual bool canLoadProducts() const = 0;
    virtual void loadProducts(const std::vector<std::string>& identifiers,
                              std::function<void(const std::vector<StoreProduct>&)> onAnswer) = 0;

    virtual void purchase(const std::string& identifier) = 0;

    // The store stops delivering the transaction.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;

    // Google Play only: the product can be bought again.
    virtual void consumePurchase(const std::string& identifier) = 0;

    // Earlier purchases come to the listener again, one transaction each.
    virtual void restore() = 0;
};

} // namespace tombrelle
