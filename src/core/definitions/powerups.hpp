// The strength and the price of each level of each power-up.
#pragma once

#include "core/definitions/powerup_id.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

struct PowerupDefinition {
    int topLevel() const { return static_cast<int>(values.size()); }

    // Jumps for the booster, a chance for the spawn chance, and milliseconds for the others. Levels count from 1.
    double valueAt(int level) const { return values.at(level - 1); }

    // What the level after this one costs, unless this is the top.
    std::optional<int> nextPrice(int level) const {
        return level < topLevel() ? std::optional(pricesList.at(level)) : std::nullopt;
    }

    PowerupId id = PowerupId::booster;
    std::string iconName;
    std::vector<double> values;
    std::vector<int> pricesList;
};

struct Powerups {
    // Throws a ResourceError.
    static Powerups load(const std::filesystem::path& resourceFolder);

    const PowerupDefinition& operator[](PowerupId id) const { return powerupsData[indexOf(id)]; }

    std::array<PowerupDefinition, powerupCount> powerupsData;
};

} // namespace tombrelle
