// How the stores write a price in each country: in its currency, at amounts of the size they are there, with the
// country's own decimal mark, grouping of thousands and place of the currency's sign. The test store quotes this way,
// so that the shop meets the prices that players meet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tombrelle {

// The number of products that a store sells: the four star packs, in their order, and then the double value.
inline constexpr std::size_t quotedProducts = 5;

// The price of that product (from 0) for a player in that country (a code such as "HU"). A country that the stores
// are not known to write for pays in US dollars.
std::string quotedPrice(std::string_view country, std::size_t product);

} // namespace tombrelle
