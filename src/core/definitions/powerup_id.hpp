// The five things that the power-up shop sells, and the player's level in each.
#pragma once

#include <array>
#include <cstddef>
#include <numeric>

namespace tombrelle {

enum class PowerupId { booster = 1, slowMotion, starFest, scoreMultiplier, powerupSpawnChance };

inline constexpr std::size_t powerupCount = 5;

// Those that can lie on a ring.
inline constexpr std::array pickupPowerups{PowerupId::booster, PowerupId::slowMotion, PowerupId::starFest,
                                           PowerupId::scoreMultiplier};

constexpr std::size_t indexOf(PowerupId id) {
    return static_cast<std::size_t>(id) - 1;
}

// Level 0 is locked.
struct PowerupLevels {
    int& operator[](PowerupId id) { return levels[indexOf(id)]; }
    int operator[](PowerupId id) const { return levels[indexOf(id)]; }
    int total() const { return std::accumulate(levels.begin(), levels.end(), 0); }

    bool operator==(const PowerupLevels&) const = default;

    std::array<int, powerupCount> levels{0, 0, 0, 0, 1};
};

} // namespace tombrelle
