// A store's price text. Any text at all is shown as a part of itself; and a price written as the stores write them,
// in any currency, with any grouping of the thousands and either decimal mark, keeps every digit of its amount that
// tells its value.
//
// The input is an amount's digits, then a line of "=====", then the text that stands around the amount: the
// currency's sign or code before it and after it, split at a "#".
#include "fuzzing.hpp"
#include "services/purchases/prices.hpp"

#include <algorithm>
#include <array>

using namespace tombrelle;

namespace {

std::string digitsOf(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// The way the stores write a whole number of thousands, and the marks before the cents.
struct Layout {
    std::string_view thousands; // between groups of three digits
    std::string_view decimals;  // before the last two digits; empty for a currency without cents
    bool inLakhs = false;       // groups of two above the last three digits, as in India
};

constexpr std::array layouts{
    Layout{"", "."},       Layout{",", "."},     Layout{".", ","},      Layout{" ", ","},       Layout{"\u00a0", ","},
    Layout{"\u202f", ","}, Layout{"'", "."},     Layout{"\u2019", "."}, Layout{",", ""},        Layout{".", ""},
    Layout{" ", ""},       Layout{"\u00a0", ""}, Layout{"", ""},        Layout{",", ".", true}, Layout{",", "", true},
};

std::string written(std::string_view digits, const Layout& layout) {
    const std::size_t cents = layout.decimals.empty() || digits.size() < 3 ? 0 : 2;
    const std::string_view whole = digits.substr(0, digits.size() - cents);
    std::string text;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const std::size_t toTheRight = whole.size() - at;
        const bool startsGroup =
            layout.inLakhs ? toTheRight == 3 || (toTheRight > 3 && toTheRight % 2 == 1) : toTheRight % 3 == 0;
        if (at > 0 && startsGroup)
            text += layout.thousands;
        text += whole[at];
    }
    if (cents > 0)
        text.append(layout.decimals).append(digits.substr(digits.size() - cents));
    return text;
}

// The digits that the shop shows of that amount: all of them, but for cents of zero behind thousands parted by a
// point, a comma or an apostrophe, which the price leaves out as it stands for a whole amount ("1,299.00" is "1,299").
std::string shownDigits(std::string_view digits, const Layout& layout) {
    const bool hasCents = !layout.decimals.empty() && digits.size() >= 3;
    const bool grouped = std::string_view(",.'").find(layout.thousands) != std::string_view::npos &&
                         layout.thousands.size() == 1 && (hasCents ? digits.size() - 2 : digits.size()) > 3;
    if (hasCents && grouped && digits.ends_with("00"))
        return std::string(digits.substr(0, digits.size() - 2));
    return std::string(digits);
}

// Whether the text around an amount could be a currency's sign or code, with the spaces that go with it: no digit,
// and no mark beside the amount that would make it look like a part of it.
bool isCurrencyText(std::string_view text, bool before) {
    if (text.size() > 8 || !digitsOf(text).empty())
        return false;
    return text.empty() || std::string_view(".,'").find(before ? text.back() : text.front()) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::textOf(data, size);
    const std::string shown = shownPrice(input);
    fuzz::holds(input.find(shown) != std::string_view::npos, "a price is shown as a part of its own text");

    const auto parts = fuzz::partsOf(input, 2);
    std::string digits = digitsOf(parts[0]).substr(0, 12);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const auto sign = fuzz::partsOf(parts[1], 1)[0];
    const std::size_t split = sign.find('#');
    const std::string_view before = sign.substr(0, std::min(split, sign.size()));
    const std::string_view after = split == std::string_view::npos ? "" : sign.substr(split + 1);
    if (digits.empty() || !isCurrencyText(before, true) || !isCurrencyText(after, false))
        return 0;
    for (const Layout& layout : layouts) {
        const std::string price = std::string(before) + written(digits, layout) + std::string(after);
        fuzz::holds(digitsOf(shownPrice(price)) == shownDigits(digits, layout),
                    "a price keeps every digit of its amount: " + price);
    }
    return 0;
}
