#include "host/services/local_game_record.hpp"

#include "core/log.hpp"
#include "engine/json_file.hpp"

namespace tombrelle {

LocalGameRecord LocalGameRecord::load(const std::filesystem::path& file) {
    try {
        return readJsonFile(file, [](const nlohmann::json& root) {
            return LocalGameRecord{root.at("scores"), root.at("achievementSteps")};
        });
    } catch (const ResourceError&) {
        return {};
    }
}

void LocalGameRecord::save(const std::filesystem::path& file) const {
    if (!writeFile(file, nlohmann::json{{"scores", scores}, {"achievementSteps", achievementSteps}}.dump(2)))
        log::error("{} cannot be written", file.string());
}

} // namespace tombrelle
