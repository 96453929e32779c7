// What a launch does to the records: makes the missing ones, and brings the others in line with their definitions.
#pragma once

#include "progression/achievements/achievement_definition.hpp"

#include <set>
#include <span>
#include <string_view>

namespace tombrelle {

class Language;

// The text is the achievement's description in the player's language.
AchievementRecord createAchievement(int typeId, const AchievementDefinition& definition, std::string_view text = {});

// Leaves one record for each definition. Progress is kept wherever the objective is still the same.
void reconcileAchievements(std::vector<AchievementRecord>& records, std::span<const AchievementDefinition> definitions,
                           const Language& language);

// What the profile knows without having counted it.
struct KnownProgress {
    std::set<int> ownedCharacters;
    int charactersWon = 0;
    int challengesCompleted = 0;
};

// An achievement that turns out to be done already gets no banner.
void initialProgressCheck(AchievementRecord& record, const KnownProgress& known);

} // namespace tombrelle
