// A store's word on one purchase. The store delivers it again at each launch until the game has finished it.
#pragma once

#include <string>

namespace tombrelle {

enum class TransactionState { purchased, restored, cancelled, failed, consumed };

struct StoreTransaction {
    TransactionState state = TransactionState::failed;
    std::string productIdentifier;
    std::string identifier; // the store's own for this purchase, the same in every delivery of it, a restore's too
    int errorType = 0;
    std::string errorString;
};

} // namespace tombrelle
