// A store in the manner of Apple's, Google Play's or Amazon's, which takes no money. It asks on a confirm sheet, keeps
// its open transactions, what the player owns and the history of what it charged in a file, and delivers an
// unfinished transaction again at the next launch. Like a real store it charges only what it has on record, and a
// purchase keeps its transaction id in every delivery, a restore's too.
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
    const std::vector<StoreTransaction>& charges() const { return charged; }

private:
    bool isGooglePlay() const { return context.device.targetStore == TargetStore::google; }
    bool staysOwned(const std::string& identifier) const;
    std::optional<std::string> priceOf(const std::string& identifier) const;

    void confirm(const std::string& identifier, const std::string& price, std::optional<PurchaseOutcome> order);
    void settle(const std::string& identifier, PurchaseOutcome outcome);
    void deliverLater(StoreTransaction transaction);
    std::string newIdentifier();
    std::string identifierOfOwned(const std::string& identifier);

    void load();
    void read(const std::string& text);
    void keepAside(const std::string& bytes, std::string_view fault);
    bool save() const;

    StandInContext context;
    std::filesystem::path file;
    Listener listener;
    std::vector<StoreTransaction> open;
    std::set<std::string> owned;
    // Every purchase that it charged, in order, as a real store keeps a purchase history.
    std::vector<StoreTransaction> charged;
    // The ids' first part, new whenever the store starts without its file, so that no id comes twice even then.
    std::string series;
    int transactionsMade = 0;
    bool canKeepFile = true; // not while a file that it could not read stands in the way
    Scope scope;
};

} // namespace tombrelle
