// One day of the daily reward's calendar.
#pragma once

#include <optional>

namespace tombrelle {

// Stands in the place of a day's stars when it brings a secret character.
inline constexpr std::nullopt_t fithDayDailyRewardTable = std::nullopt;

struct DailyRewardDay {
    bool isSecretCharacter() const { return !reward; }

    std::optional<int> reward; // stars
    int day = 1;
    bool granted = false;

    bool operator==(const DailyRewardDay&) const = default;
};

} // namespace tombrelle
