#include "host/services/store_quotes.hpp"
#include "services/purchases/prices.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace tombrelle::test {
namespace {

// In the stores' own writing, "_" stands for a no-break space and "~" for a narrow one.
std::string spaced(std::string_view text) {
    // Working byte by byte is enough, because no byte of a multi-byte UTF-8 character equals "_"
    // or "~". Each no-break space takes two bytes, so the 8 bytes of "1_790_Ft" become 10.
    std::string result;
    for (const char c : text)
        result += c == '_' ? "\u00a0" : c == '~' ? "\u202f" : std::string(1, c);
    return result;
}

using Quotes = std::array<std::string_view, quotedProducts>;

// The place in a row is the product number that quotedPrice takes, so the prices must stay in
// product order.
const std::pair<std::string_view, Quotes> quotes[] = {
    {"US", {"$0.99", "$4.99", "$9.99", "$19.99", "$49.99"}},
    {"HU", {"349_Ft", "1_790_Ft", "3_490_Ft", "6_990_Ft", "19_990_Ft"}},
    {"PL", {"4,99_zł", "22,99_zł", "44,99_zł", "89,99_zł", "229,99_zł"}},
    {"CZ", {"29_Kč", "129_Kč", "249_Kč", "499_Kč", "1_290_Kč"}},
    {"FR", {"0,99_€", "4,99_€", "9,99_€", "19,99_€", "49,99_€"}},
    {"DE", {"0,99_€", "4,99_€", "9,99_€", "19,99_€", "49,99_€"}},
    {"JP", {"¥160", "¥800", "¥1,500", "¥3,000", "¥7,500"}},
    {"CH", {"CHF_1.00", "CHF_5.00", "CHF_10.00", "CHF_20.00", "CHF_50.00"}},
    {"IN", {"₹89", "₹449", "₹899", "₹1,799", "₹4,499"}},
    {"BR", {"R$_4,90", "R$_24,90", "R$_49,90", "R$_99,90", "R$_249,90"}},
    {"GB", {"£0.79", "£3.99", "£7.99", "£14.99", "£39.99"}},
    {"CA", {"$1.19", "$5.79", "$11.99", "$22.99", "$57.99"}},
    {"AU", {"$1.29", "$6.49", "$12.99", "$24.99", "$69.99"}},
    {"MX", {"$13.00", "$65.99", "$129.99", "$259.99", "$649.99"}},
    {"AT", {"€_0,99", "€_4,99", "€_9,99", "€_19,99", "€_49,99"}},
    {"NL", {"€_0,99", "€_4,99", "€_9,99", "€_19,99", "€_49,99"}},
    {"IE", {"€0.99", "€4.99", "€9.99", "€19.99", "€49.99"}},
    {"FI", {"0,99_€", "4,99_€", "9,99_€", "19,99_€", "49,99_€"}},
    {"XX", {"$0.99", "$4.99", "$9.99", "$19.99", "$49.99"}}, // a country that the stores are not known to write for
};

TEST(StoreQuotes, EachCountryPaysInItsCurrencyWrittenItsOwnWay) {
    for (const auto& [country, expected] : quotes)
        for (std::size_t product = 0; product < quotedProducts; ++product)
            EXPECT_EQ(quotedPrice(country, product), spaced(expected.at(product))) << country << " " << product;
    // One past the last product is refused with an exception, rather than quoted.
    EXPECT_THROW(quotedPrice("US", quotedProducts), std::out_of_range);
}

std::string digitsOf(std::string_view text) {
    std::string digits;
    // Separators go the same way as signs and spaces: "1_790_Ft" gives "1790" and "4,99_€" gives
    // "499".
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// Every quote of every country that the stores are known to write for keeps all of its digits in the shop.
TEST(StoreQuotes, TheShopShowsEveryDigitOfEveryQuote) {
    // These are the countries of the table above without "XX", and more that it has no row for.
    const std::vector<std::string_view> countries{
        "US", "HU", "PL", "CZ", "FR", "DE", "JP", "CH", "IN", "BR", "GB", "CA", "AU", "MX", "AT", "BE", "CY", "EE",
        "FI", "GR", "IE", "IT", "LU", "MT", "NL", "PT", "SK", "SI", "ES", "AD", "XK", "MC", "ME", "SM", "VA"};
    for (const std::string_view country : countries)
        for (std::size_t product = 0; product < quotedProducts; ++product) {
            const std::string quoted = quotedPrice(country, product);
            const std::string shown = shownPrice(quoted);
            // A quote of "$19.99" must still hold 1999 once shown; a lost or added digit would
            // tell the player a wrong price.
            EXPECT_EQ(digitsOf(shown), digitsOf(quoted)) << country << ": " << quoted << " shown as " << shown;
            // Equal digits alone would also pass if the quote came back unchanged, so the shown
            // text must be shorter too.
            EXPECT_LT(shown.size(), quoted.size()) << "without its sign: " << quoted;
        }
}

} // namespace
} // namespace tombrelle::test
