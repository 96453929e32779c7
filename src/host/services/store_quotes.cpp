/*
 * Turns a country code and a product's index into the text of a price. Each row of the country
 * table refers to one currency, which holds the amounts, and to one way of writing them, so
 * countries can share either. The lookup picks the row, the amount is split into a whole part and
 * decimals, and the sign is then set before or after the number. Amounts stay whole numbers
 * throughout, so nothing is rounded.
 */
#include "host/services/store_quotes.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tombrelle {

namespace {

constexpr std::string_view noBreakSpace = "\u00a0";
constexpr std::string_view narrowNoBreakSpace = "\u202f";

// The amounts are in the order of the product index. A list with too few of them would still
// compile, with zeros for the rest.
struct Currency {
    std::string_view sign;
    int decimals;
    std::array<int, quotedProducts> amounts; // in hundredths when there are two decimals
};

constexpr Currency euro{"€", 2, {99, 499, 999, 1999, 4999}};
constexpr Currency pound{"£", 2, {79, 399, 799, 1499, 3999}};
constexpr Currency usDollar{"$", 2, {99, 499, 999, 1999, 4999}};
constexpr Currency canadianDollar{"$", 2, {119, 579, 1199, 2299, 5799}};
constexpr Currency australianDollar{"$", 2, {129, 649, 1299, 2499, 6999}};
constexpr Currency mexicanPeso{"$", 2, {1300, 6599, 12999, 25999, 64999}};
constexpr Currency forint{"Ft", 0, {349, 1790, 3490, 6990, 19990}};
constexpr Currency zloty{"zł", 2, {499, 2299, 4499, 8999, 22999}};
constexpr Currency koruna{"Kč", 0, {29, 129, 249, 499, 1290}};
constexpr Currency swissFranc{"CHF", 2, {100, 500, 1000, 2000, 5000}};
constexpr Currency yen{"¥", 0, {160, 800, 1500, 3000, 7500}};
constexpr Currency rupee{"₹", 0, {89, 449, 899, 1799, 4499}};
constexpr Currency real{"R$", 2, {490, 2490, 4990, 9990, 24990}};

// How a country writes an amount of money.
struct Writing {
    std::string_view decimalMark;
    std::string_view groupMark; // between the groups of three digits of the whole part
    bool signFirst;
    std::string_view gap; // between the sign and the amount
};

constexpr Writing english{".", ",", true, ""};
constexpr Writing french{",", narrowNoBreakSpace, false, noBreakSpace};
constexpr Writing spacedAfter{",", noBreakSpace, false, noBreakSpace}; // Hungary, Poland, Finland, ...
constexpr Writing pointedAfter{",", ".", false, noBreakSpace};         // Germany, Italy, Spain, ...
constexpr Writing pointedBefore{",", ".", true, noBreakSpace};         // the Netherlands, Brazil
constexpr Writing austrian{",", noBreakSpace, true, noBreakSpace};
constexpr Writing swiss{".", "’", true, noBreakSpace};

struct Country {
    std::string_view code;
    const Currency& currency;
    const Writing& writing;
};

// The first row is also the fallback of `quotedPrice`, so the US has to stay in front. The order
// of the other rows does not matter.
constexpr std::array<Country, 35> countries{{
    {"US", usDollar, english},       {"GB", pound, english},
    {"CA", canadianDollar, english}, {"AU", australianDollar, english},
    {"MX", mexicanPeso, english},    {"HU", forint, spacedAfter},
    {"PL", zloty, spacedAfter},      {"CZ", koruna, spacedAfter},
    {"CH", swissFranc, swiss},       {"JP", yen, english},
    {"IN", rupee, english},          {"BR", real, pointedBefore},
    {"AT", euro, austrian},          {"BE", euro, pointedBefore},
    {"CY", euro, pointedAfter},      {"EE", euro, spacedAfter},
    {"FI", euro, spacedAfter},       {"FR", euro, french},
    {"DE", euro, pointedAfter},      {"GR", euro, pointedAfter},
    {"IE", euro, english},           {"IT", euro, pointedAfter},
    {"LU", euro, pointedAfter},      {"MT", euro, english},
    {"NL", euro, pointedBefore},     {"PT", euro, spacedAfter},
    {"SK", euro, spacedAfter},       {"SI", euro, pointedAfter},
    {"ES", euro, pointedAfter},      {"AD", euro, pointedAfter},
    {"XK", euro, spacedAfter},       {"MC", euro, french},
    {"ME", euro, pointedAfter},      {"SM", euro, pointedAfter},
    {"VA", euro, pointedAfter},
}};

std::string grouped(int whole, std::string_view groupMark) {
    std::string digits = std::to_string(whole);
    // Works from the right, so that an inserted mark does not shift the places still to come:
    // 1234567 gets a mark at 4 and then at 1. Three digits or fewer get none. The position is
    // signed because it has to drop to zero or below to end the loop.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), groupMark);
    return digits;
}

std::string written(int amount, const Currency& currency, const Writing& writing) {
    int scale = 1;
    for (int decimal = 0; decimal < currency.decimals; ++decimal)
        scale *= 10;
    std::string number = grouped(amount / scale, writing.groupMark);
    if (currency.decimals > 0) {
        // Adding the scale keeps the leading zeros, and `substr` then drops the extra 1: for 1300
        // pesos, 0 + 100 gives "100" and so "00", and the price reads "$13.00".
        const std::string fraction = std::to_string(amount % scale + scale).substr(1);
        number += std::string(writing.decimalMark) + fraction;
    }
    const std::string sign(currency.sign);
    const std::string gap(writing.gap);
    return writing.signFirst ? sign + gap + number : number + gap + sign;
}

} // namespace

std::string quotedPrice(std::string_view country, std::size_t product) {
    if (product >= quotedProducts)
        throw std::out_of_range("no such product");
    // Codes are compared exactly, so "hu" does not find Hungary and gets the price of the first
    // row.
    const auto* found = std::ranges::find(countries, country, &Country::code);
    const Country& where = found == countries.end() ? countries.front() : *found;
    return written(where.currency.amounts.at(product), where.currency, where.writing);
}

} // namespace tombrelle
