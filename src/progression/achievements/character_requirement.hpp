// Achievements that only count while certain characters play.
#pragma once

#include "core/profile/achievement_record.hpp"

namespace tombrelle {

// Who plays the present run, or played the last. Before the first it is nobody.
struct UsingData {
    int character = 0;
    int characterCat = 0;
    bool randomCharacter = false;
};

bool meetsCharacterRequirement(const AchievementRecord& record, const UsingData& who);

// Where different characters or categories are asked for, these have now had their turn.
void noteCharactersTurn(AchievementRecord& record, const UsingData& who);

} // namespace tombrelle
