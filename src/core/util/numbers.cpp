/*
 * Rounds by adding a half and taking the floor, so that -2.5 becomes -2, and averages in double.
 */
#include "core/util/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tombrelle {

int rounded(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, as converting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::floor(value + 0.5), Limits::min(), Limits::max()));
}

double roundedTo(double value, int decimals) {
    const double shift = std::pow(10, decimals);
    return std::floor(value * shift + 0.5) / shift;
}

double mean(std::span<const int> values) {
    // Starting from 0.0 keeps the sum out of int, where it could overflow.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

std::string threeDigits(int number) {
    return fmt::format("{:03}", number);
}

} // namespace tombrelle
