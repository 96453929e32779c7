// A store for development on the desktop simulator. It presents itself as Apple's, accepts every purchase and answers
// purchases and price loads after a fixed delay, so that the whole road of a purchase can be walked without a store.
// Its prices are the game's own in the device's currency, so that the shop's labels hold when they come.
#pragma once

#include "core/definitions/iap_table.hpp"
#include "engine/random.hpp"
#include "platform/store.hpp"
#include "services/simulator/transitions_management.hpp"

namespace tombrelle {

class StoreSimulator : public Store {
public:
    static constexpr double responseTime = 3000;

    StoreSimulator(EventLoop& loop, std::vector<Product> products, std::string_view currency, Random random);

    AvailableStores availableStores() const override { return {.google = false, .apple = true}; }
    void init(Listener listener) override;
    bool canMakePurchases() const override { return true; }
    bool canLoadProducts() const override { return availableStores().apple; }
    void loadProducts(const std::vector<std::string>& identifiers,
                      std::function<void(const std::vector<StoreProduct>&)> onAnswer) override;
    void purchase(const std::string& identifier) override;
    void finishTransaction(const StoreTransaction& transaction) override;
    void consumePurchase(const std::string& identifier) override;
    void restore() override;

    // False answers every purchase with a failure.
    bool success = true;

private:
    std::vector<Product> products;
    std::string_view currency;
    Listener purchaseHandler;
    Random random;
    TransitionsManagement registry;
};

} // namespace tombrelle
