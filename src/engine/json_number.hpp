// Reads a number out of JSON only when it is a number that its type can hold. A file may say anything, and turning a
// number into a type too small for it, such as 1e71 into a count, would leave the game's behaviour to chance.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace tombrelle {

// Throws std::invalid_argument, which says what kind of number was expected.
template <typename Number>
    requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>)Number
        numberFrom(const nlohmann::json& json) {
        using Limits = std::numeric_limits<Number>;
        if constexpr (std::is_integral_v<Number>) {
            if (json.is_number_unsigned()) {
                if (const auto number = json.get<std::uint64_t>(); std::in_range<Number>(number))
                    return static_cast<Number>(number);
            } else if (json.is_number_integer()) {
                if (const auto number = json.get<std::int64_t>(); std::in_range<Number>(number))
                    return static_cast<Number>(number);
            } else if (json.is_number_float()) {
                // Both bounds are powers of two, which a double holds exactly.
                const double above = std::ldexp(1.0, Limits::digits);
                const double lowest = Limits::is_signed ? -above : 0;
                if (const double number = json.get<double>();
                    number == std::floor(number) && number >= lowest && number < above)
                    return static_cast<Number>(number);
            }
            throw std::invalid_argument("is not a whole number from " + std::to_string(Limits::min()) + " to " +
                                        std::to_string(Limits::max()));
        } else {
            if (!json.is_number())
                throw std::invalid_argument("is not a number");
            const double number = json.get<double>();
            if (!std::isfinite(number) || std::abs(number) > Limits::max())
                throw std::invalid_argument("is a number too large");
            return static_cast<Number>(number);
        }
    }

    // The number under a key of an object, or `absent` without one; the error names the key.
    template <typename Number>
    Number numberAt(const nlohmann::json& object, const std::string& key, std::optional<Number> absent = std::nullopt) {
        try {
            if (!object.is_object())
                throw std::invalid_argument("is not in an object");
            const auto found = object.find(key);
            if (found != object.end())
                return numberFrom<Number>(*found);
            if (!absent)
                throw std::invalid_argument("is missing");
            return *absent;
        } catch (const std::invalid_argument& fault) {
            throw std::invalid_argument(key + ": " + fault.what());
        }
    }

} // namespace tombrelle
