#include "progression/achievements/achievement_definition.hpp"

#include "core/profile/achievement_json.hpp"
#include "engine/json_file.hpp"

namespace tombrelle {

void mapFields(auto& field, Either<AchievementDefinition> auto& definition) {
    mapAchievementRules(field, definition);
    field("incremental", definition.incremental)("initialProgress", definition.initialProgress);
    field("description", definition.description);
}

std::vector<AchievementDefinition> loadAchievementDefinitions(const std::filesystem::path& resourceFolder) {
    return readJsonFile(resourceFolder / "achievements.json", [](const nlohmann::json& file) {
        std::vector<AchievementDefinition> definitions;
        FieldReader(file).required("achievements", definitions);
        return definitions;
    });
}

} // namespace tombrelle
