// A store in the manner of Apple's, Google Play's or Amazon's, which takes no money. It asks on a confirm sheet, keeps
// its open transactions, what the player owns and the history of what it charged in a file, and delivers an
// unfinished transaction again at the next launch.
#pragma once

#include "host/services/stand_in_context.hpp"
#include "platform/store.hpp"

#include <set>

namespace tombrelle {

class StoreStandIn : public Store {
public:
    explicit StoreStandIn(const StandInContext& context);

    AvailableStores availableStores() const override;
    void init(Listener listener) override;
    bool canMakePurchases() const override { return true; }
    bool canLoadProducts() const override { return true; }
    void loadProducts(const std::vector<std::string>& identifiers,
                      std::function<void(const std::vector<StoreProduct>&)> onAnswer) override;
    void purchase(const std::string& identifier) override;
    void finishTransaction(const StoreTransaction& transaction) override;
    void consumePurchase(const std::string& identifier) override;
    void restore() override;

    const std::vector<StoreTransaction>& openTransactions() const { return open; }

private:
    bool isGooglePlay() const { return context.device.targetStore == TargetStore::google; }
    bool staysOwned(const std::string& identifier) const;
    std::optional<std::string> priceOf(const std::string& identifier) const;

    void confirm(const std::string& identifier, const std::string& price, std::optional<PurchaseOutcome> order);
    void settle(const std::string& identifier, PurchaseOutcome outcome);
    void deliverLater(StoreTransaction transaction);
    std::string newIdentifier();

    void load();
    void save() const;

    StandInContext context;
    std::filesystem::path file;
    Listener listener;
    std::vector<StoreTransaction> open;
    std::set<std::string> owned;
    // Every purchase that it charged, in order, as a real store keeps a purchase history.
    std::vector<StoreTransaction> charged;
    int transactionsMade = 0;
    Scope scope;
};

} // namespace tombrelle
