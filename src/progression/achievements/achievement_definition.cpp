/*
 * Reads the required list of achievements from the JSON file in the resource folder and keeps its
 * order, from which the type ids are later numbered.
 */
#include "progression/achievements/achievement_definition.hpp"

#include "engine/json_file.hpp"

namespace tombrelle {

std::vector<AchievementDefinition> loadAchievementDefinitions(const std::filesystem::path& resourceFolder) {
    return readJsonFile(resourceFolder / "achievements.json", [](const nlohmann::json& file) {
        std::vector<AchievementDefinition> definitions;
        FieldReader(file).required("achievements", definitions);
        return definitions;
    });
}

} // namespace tombrelle
