#include "services/purchases/prices.hpp"

#include "core/properties/products.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace tombrelle {

namespace {

using namespace properties;

constexpr std::array<std::string_view, 23> euroCountries{"AT", "BE", "CY", "EE", "FI", "FR", "DE", "GR",
                                                         "IE", "IT", "LU", "MT", "NL", "PT", "SK", "SI",
                                                         "ES", "AD", "XK", "MC", "ME", "SM", "VA"};

struct CurrencyPrices {
    std::string_view currency;
    std::array<std::string_view, 5> prices; // the four packs, then the double value
};

constexpr std::array<CurrencyPrices, 6> cleanPrices{{
    {currencyCodeEuro, {"0.99", "4.99", "9.99", "19.99", "49.99"}},
    {currencyCodeUK, {"0.79", "3.99", "7.99", "14.99", "39.99"}},
    {currencyCodeUSD, {"0.99", "4.99", "9.99", "19.99", "49.99"}},
    {currencyCodeCanada, {"1.19", "5.79", "11.99", "22.99", "57.99"}},
    {currencyCodeAustralia, {"1.29", "6.49", "12.99", "24.99", "69.99"}},
    {currencyCodeMexico, {"13.00", "65.99", "129.99", "259.99", "649.99"}},
}};

constexpr std::array<std::string_view, 5> types{iapTypeHardCurrency1, iapTypeHardCurrency2, iapTypeHardCurrency3,
                                                iapTypeHardCurrency4, iapTypeHardCurrency5};

// The labels follow the fixed prices, so that nothing jumps when the store's own arrive.
constexpr std::array<int, 5> tiers{1, 4, 9, 20, doubleStarsIAPTier};

const CurrencyPrices& pricesIn(std::string_view currency) {
    const auto* found = std::ranges::find(cleanPrices, currency, &CurrencyPrices::currency);
    return found == cleanPrices.end() ? cleanPrices[2] : *found;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isMark(char c) {
    return std::ispunct(static_cast<unsigned char>(c)) != 0;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// What stores put between groups of thousands and never before the decimals: a plain, a no-break or a narrow
// no-break space, or the Swiss apostrophe.
constexpr std::array<std::string_view, 4> groupMarks{" ", "\u00a0", "\u202f", "\u2019"};

// The length of the group mark at `at` that three digits and no fourth follow, or 0.
std::size_t groupMarkAt(std::string_view text, std::size_t at) {
    for (const std::string_view mark : groupMarks)
        if (text.substr(at, mark.size()) == mark && digitsFrom(text, at + mark.size()) == 3)
            return mark.size();
    return 0;
}

struct Digits {
    std::size_t length = 0; // with the marks between their groups
    std::size_t count = 0;
};

// Digits, in groups of thousands apart by group marks or not.
Digits digitsGroupedFrom(std::string_view text, std::size_t at) {
    Digits digits{.length = digitsFrom(text, at)};
    digits.count = digits.length;
    if (digits.count == 0)
        return digits;
    while (const std::size_t mark = groupMarkAt(text, at + digits.length)) {
        digits.length += mark + 3;
        digits.count += 3;
    }
    return digits;
}

// The run that starts at `at`, or an empty view: digits, then a mark and digits, or only digits when there are two.
std::string_view runAt(std::string_view text, std::size_t at) {
    const Digits whole = digitsGroupedFrom(text, at);
    if (whole.count == 0)
        return {};
    const std::size_t mark = at + whole.length;
    if (mark < text.size() && isMark(text[mark])) {
        const std::size_t fraction = digitsFrom(text, mark + 1);
        if (fraction > 0)
            return text.substr(at, whole.length + 1 + fraction);
    }
    return whole.count >= 2 ? text.substr(at, whole.length) : std::string_view{};
}

// A run whose mark is followed by three digits, or by two as the first of India's groups of two, may go on in groups
// behind the same mark: the mark parts thousands, and the decimals may follow behind another one. Cents of zero are
// left out there, as the whole run of the first amount is the price ("1,299.00" is "1,299"); other cents are a part of
// the price ("1,234.56").
std::size_t endOfGrouped(std::string_view text, std::string_view run, std::size_t end) {
    const std::size_t markAt = run.find_last_not_of("0123456789");
    if (markAt == std::string_view::npos || !isMark(run[markAt]))
        return end;
    const char mark = run[markAt];
    const std::size_t lastGroup = run.size() - markAt - 1;
    const auto groupAt = [&](std::size_t at, std::size_t length) {
        return at < text.size() && text[at] == mark && digitsFrom(text, at + 1) == length;
    };
    if (lastGroup == 2) {
        std::size_t lakhs = end;
        while (groupAt(lakhs, 2))
            lakhs += 3;
        if (!groupAt(lakhs, 3))
            return end;
        end = lakhs + 4;
    } else if (lastGroup != 3) {
        return end;
    }
    while (groupAt(end, 3))
        end += 4;
    if (end < text.size() && isMark(text[end]) && text[end] != mark) {
        const std::size_t decimals = digitsFrom(text, end + 1);
        const std::string_view cents = text.substr(end + 1, decimals);
        if (decimals > 0 && cents.find_first_not_of('0') != std::string_view::npos)
            end += 1 + decimals;
    }
    return end;
}

} // namespace

std::string_view getCurrency(std::string_view country) {
    if (std::ranges::find(euroCountries, country) != euroCountries.end())
        return currencyCodeEuro;
    if (country == "GB")
        return currencyCodeUK;
    if (country == "CA")
        return currencyCodeCanada;
    if (country == "AU")
        return currencyCodeAustralia;
    if (country == "MX")
        return currencyCodeMexico;
    return currencyCodeUSD;
}

std::optional<std::string_view> cleanPrice(std::string_view currency, std::string_view type) {
    const auto* row = std::ranges::find(cleanPrices, currency, &CurrencyPrices::currency);
    const auto* column = std::ranges::find(types, type);
    if (row == cleanPrices.end() || column == types.end())
        return std::nullopt;
    return row->prices.at(static_cast<std::size_t>(column - types.begin()));
}

std::string_view tierValue(int tier, std::string_view currency) {
    const auto* column = std::ranges::find(tiers, tier);
    return column == tiers.end() ? "" : pricesIn(currency).prices.at(static_cast<std::size_t>(column - tiers.begin()));
}

std::string shownPrice(std::string_view storePrice) {
    for (std::size_t at = 0; at < storePrice.size(); ++at) {
        const std::string_view run = runAt(storePrice, at);
        if (run.empty())
            continue;
        const std::size_t end = endOfGrouped(storePrice, run, at + run.size());
        return std::string(storePrice.substr(at, end - at));
    }
    return std::string(storePrice);
}

} // namespace tombrelle
