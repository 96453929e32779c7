// The purchases paid out, by the store's id of each, kept in the profile and saved with the credit itself. A store
// delivers a purchase again until the game has finished it, and a death between the save and the finish is always
// possible, so the game asks the ledger before it pays.
#pragma once

#include "platform/store_transaction.hpp"

#include <cstddef>

namespace tombrelle {

class Player;

class PurchaseLedger {
public:
    // A store delivers again only what is not finished, which is at most a few purchases behind the latest.
    static constexpr std::size_t kept = 50;

    explicit PurchaseLedger(Player& player) : player(player) {}

    // A purchase without the store's id cannot be told from another, and is never taken for one paid out.
    bool isPaid(const StoreTransaction& transaction) const;

    // Joins the profile's next save, which has to be the one that holds the credit.
    void record(const StoreTransaction& transaction);

private:
    Player& player;
};

} // namespace tombrelle
