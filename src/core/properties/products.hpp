// What the stores sell. A product's type names it inside the game, and its code names it at a store.
#pragma once

#include <array>
#include <string_view>

namespace tombrelle::properties {

inline constexpr std::string_view iapTypeHardCurrency1 = "hardCurrency1";
inline constexpr std::string_view iapTypeHardCurrency2 = "hardCurrency2";
inline constexpr std::string_view iapTypeHardCurrency3 = "hardCurrency3";
inline constexpr std::string_view iapTypeHardCurrency4 = "hardCurrency4";
inline constexpr std::string_view iapTypeHardCurrency5 = "hardCurrency5"; // doubles the value of every star

inline constexpr int iapTypeHardCurrencyValue1 = 300;
inline constexpr int iapTypeHardCurrencyValue2 = 1650;
inline constexpr int iapTypeHardCurrencyValue3 = 3750;
inline constexpr int iapTypeHardCurrencyValue4 = 9000;

struct StarPack {
    std::string_view type;
    std::string_view code;
    int stars;
    std::string_view bonus; // over the smallest pack, for the money
};

inline constexpr std::array<StarPack, 4> starPacks{
    {{iapTypeHardCurrency1, "gold1", iapTypeHardCurrencyValue1, ""},
     {iapTypeHardCurrency2, "gold2", iapTypeHardCurrencyValue2, "+10%"},
     {iapTypeHardCurrency3, "gold3", iapTypeHardCurrencyValue3, "+25%"},
     {iapTypeHardCurrency4, "gold4", iapTypeHardCurrencyValue4, "+50%"}}};

inline constexpr std::string_view doubleValueCode = "doublevalue";

} // namespace tombrelle::properties
