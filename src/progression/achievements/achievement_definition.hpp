// An achievement as the definitions file gives it.
#pragma once

#include "core/profile/achievement_json.hpp"

#include <filesystem>

namespace tombrelle {

struct AchievementDefinition : AchievementRules {
    std::optional<IncrementalType> incremental; // absent when it is done in one go
    bool initialProgress = false;               // every launch takes the count from the profile
    std::string description;                    // where the language has none
};

void mapFields(auto& field, Either<AchievementDefinition> auto& definition) {
    mapAchievementRules(field, definition);
    field("incremental", definition.incremental)("initialProgress", definition.initialProgress);
    field("description", definition.description);
}

// A profile knows an achievement by its position, so the file may only grow at its end. Throws a ResourceError.
std::vector<AchievementDefinition> loadAchievementDefinitions(const std::filesystem::path& resourceFolder);

} // namespace tombrelle
