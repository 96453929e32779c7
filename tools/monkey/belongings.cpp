/*
 * Takes a snapshot of what a player owns and compares it with an earlier one. The constructor
 * reads the values out of the profile into the object's own members, so later play does not change
 * a snapshot. The monkey replaces its snapshot after each check that passes, so a loss is measured
 * from the last check and not from the launch.
 */
#include "monkey/belongings.hpp"

#include <fmt/format.h>

namespace tombrelle {

Belongings::Belongings(const Player& player)
    : characters(player.getValue(keys::charactersTable)), powerups(player.getValue(keys::powerupsUnlockedData)),
      doubleStars(player.getValue(keys::doubleStars)), adsDisabled(player.getValue(keys::adsDisabled)),
      challengesDone(player.getValue(keys::lastCompletedChallengeIndex)) {
    for (const AchievementRecord& record : player.getValue(keys::achievements))
        achievements.push_back(record.success);
}

std::optional<std::string> Belongings::lostSince(const Belongings& before) const {
    for (const int id : before.characters)
        if (!characters.contains(id))
            return fmt::format("character {}", id);
    // Slots are compared one by one: levels 2, 2 before and 2, 1 now give "a level of power-up 2",
    // because messages count from one.
    for (std::size_t index = 0; index < powerups.levels.size(); ++index)
        if (powerups.levels[index] < before.powerups.levels[index])
            return fmt::format("a level of power-up {}", index + 1);
    if (before.doubleStars && !doubleStars)
        return "the double star value";
    if (before.adsDisabled && !adsDisabled)
        return "the removal of ads";
    if (challengesDone < before.challengesDone)
        return fmt::format("challenges: {} done, then {}", before.challengesDone, challengesDone);
    // A shorter list is a loss only where the missing entry was earned.
    for (std::size_t index = 0; index < before.achievements.size(); ++index)
        if (before.achievements[index] && (index >= achievements.size() || !achievements[index]))
            return fmt::format("achievement {}", index + 1);
    return std::nullopt;
}

} // namespace tombrelle
