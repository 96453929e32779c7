// Rounding and averages, the way the game's figures want them.
#pragma once

#include <span>
#include <string>

namespace tombrelle {

// Halves go up.
int rounded(double value);
double roundedTo(double value, int decimals);

// 0 for an empty list.
double mean(std::span<const int> values);

// "007"
std::string threeDigits(int number);

} // namespace tombrelle
