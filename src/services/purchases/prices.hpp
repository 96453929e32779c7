// The money side of the products: which currency the device pays in, the fixed prices that stand in for the store's,
// the labels that a shop shows before the store has answered, and how a store's price is cut down to its amount.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

namespace properties {

inline constexpr std::string_view currencyCodeEuro = "EUR";
inline constexpr std::string_view currencyCodeUK = "GBP";
inline constexpr std::string_view currencyCodeUSD = "USD";
inline constexpr std::string_view currencyCodeCanada = "CAD";
inline constexpr std::string_view currencyCodeAustralia = "AUD";
inline constexpr std::string_view currencyCodeMexico = "MXN";

// The price tier of the double value in `tierValues`; the star packs are at tiers 1, 4, 9 and 20.
inline constexpr int doubleStarsIAPTier = 50;

} // namespace properties

// From the country of the device's locale, which may be empty.
std::string_view getCurrency(std::string_view country);

// The fixed price of a product type in a currency: what a purchase reports, and what the shop shows where the store
// cannot load prices. None for a type or currency outside the table.
std::optional<std::string_view> cleanPrice(std::string_view currency, std::string_view type);

// The label of a price tier in a currency, for a shop whose prices have not come yet.
std::string_view tierValue(int tier, std::string_view currency);

// The amount alone, without the currency's sign: the first run of digits with at most one mark in it, together with
// any thousands groups that follow it ("US$ 4.99" gives "4.99", "1,099,000 ₫" all of its digits). Groups apart by a
// space, a no-break space or the Swiss apostrophe belong to the digits ("1 299,00 zł" gives "1 299,00"). A text without
// such a run stays whole.
std::string shownPrice(std::string_view storePrice);

} // namespace tombrelle
