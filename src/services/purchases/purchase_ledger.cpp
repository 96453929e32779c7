/*
 * Looks up and adds transaction ids in the player's own list, in memory only; the caller does the
 * saving.
 */
#include "services/purchases/purchase_ledger.hpp"

#include "core/profile/player.hpp"

#include <algorithm>

namespace tombrelle {

bool PurchaseLedger::isPaid(const StoreTransaction& transaction) const {
    return !transaction.identifier.empty() &&
           std::ranges::count(player.getValue(keys::paidTransactions), transaction.identifier) > 0;
}

void PurchaseLedger::record(const StoreTransaction& transaction) {
    if (transaction.identifier.empty() || isPaid(transaction))
        return;
    std::vector<std::string>& paid = player.editValue(keys::paidTransactions, doNotWriteToFile);
    paid.push_back(transaction.identifier);
    // The oldest ids stand in front and go first: at 51 ids, one is erased and 50 stay.
    if (paid.size() > kept)
        paid.erase(paid.begin(), paid.end() - static_cast<std::ptrdiff_t>(kept));
}

} // namespace tombrelle
