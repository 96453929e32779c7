// The road of a purchase, from the price button to the finished transaction.
#pragma once

#include "engine/loop/event.hpp"
#include "platform/store_transaction.hpp"

#include <map>

namespace tombrelle {

// Price texts by product type.
using PriceList = std::map<std::string, std::string, std::less<>>;

inline constexpr Event<> eventTypeIapGetPrices{"eventTypeIapGetPrices"};
inline constexpr Event<> eventTypeUpdateIapItemPrices{"eventTypeUpdateIapItemPrices"};

struct IapPricesList {
    // The map's transparent comparator lets a price be looked up by a string_view or a literal
    // without building a std::string first.
    PriceList prices;

    void describe(Fields& fields) const {
        // The field names are data here: each product type becomes a name and its price text the
        // value. The map is sorted by type, so the order is the same for the same list, and an
        // empty list describes nothing.
        for (const auto& [type, price] : prices)
            fields(type, price);
    }
};
inline constexpr Event<IapPricesList> eventTypeIapPricesList{"eventTypeIapPricesList"};

struct IapBuy {
    std::string type;
    std::string price;

    void describe(Fields& fields) const { fields("type", type)("price", price); }
};
inline constexpr Event<IapBuy> eventTypeIapBuy{"eventTypeIapBuy"};

struct IapBought {
    std::string type;
    StoreTransaction transaction;
    std::string currency;
    std::string price;
    bool restored = false;

    // The transaction is carried but not listed, so a described purchase does not show which
    // transaction it belongs to.
    void describe(Fields& fields) const {
        fields("type", type)("currency", currency)("price", price)("restored", restored);
    }
};
inline constexpr Event<IapBought> eventTypeIapBought{"eventTypeIapBought"};

// Once per purchase, when its credit is on disk.
inline constexpr Event<IapBought> eventTypeIapGranted{"eventTypeIapGranted"};

struct IapFinished {
    StoreTransaction transaction;

    // Only the product identifier is taken from the transaction; two purchases of the same product
    // look alike in this description.
    void describe(Fields& fields) const { fields("productIdentifier", transaction.productIdentifier); }
};
inline constexpr Event<IapFinished> eventTypeIapFinished{"eventTypeIapFinished"};

inline constexpr Event<> eventTypeRestoreIAP{"eventTypeRestoreIAP"};
inline constexpr Event<> eventTypeDoubleStarsRefresh{"eventTypeDoubleStarsRefresh"};

} // namespace tombrelle
