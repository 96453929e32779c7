// What a player has earned and must never lose: characters, power-up levels, bought things, challenges, achievements.
#pragma once

#include "core/profile/player.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tombrelle {

struct Belongings {
    explicit Belongings(const Player& player);

    // Names the first thing that `before` had and this has not.
    std::optional<std::string> lostSince(const Belongings& before) const;

    std::set<int> characters;
    PowerupLevels powerups;
    bool doubleStars;
    bool adsDisabled;
    int challengesDone;
    std::vector<bool> achievements;
};

} // namespace tombrelle
