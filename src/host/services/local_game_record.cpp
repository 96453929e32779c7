/*
 * Reads and writes the record as a JSON object with two members, "scores" and "achievementSteps",
 * each mapping a name to a whole number.
 */
#include "host/services/local_game_record.hpp"

#include "core/log.hpp"
#include "engine/json_file.hpp"
#include "engine/json_number.hpp"

namespace tombrelle {

namespace {

std::map<std::string, int> countsIn(const nlohmann::json& object) {
    std::map<std::string, int> counts;
    for (const auto& entry : object.items())
        counts[entry.key()] = numberAt<int>(object, entry.key());
    return counts;
}

} // namespace

LocalGameRecord LocalGameRecord::load(const std::filesystem::path& file) {
    try {
        return readJsonFile(file, [](const nlohmann::json& root) {
            // Both members are required: a file with only one of them does not give half a record.
            return LocalGameRecord{countsIn(root.at("scores")), countsIn(root.at("achievementSteps"))};
        });
    } catch (const ResourceError&) {
        return {};
    }
}

void LocalGameRecord::save(const std::filesystem::path& file) const {
    // A failed write is logged and not thrown, so the caller does not learn of it.
    if (!writeFile(file, nlohmann::json{{"scores", scores}, {"achievementSteps", achievementSteps}}.dump(2)))
        log::error("{} cannot be written", file.string());
}

} // namespace tombrelle
