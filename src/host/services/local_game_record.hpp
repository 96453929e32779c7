// What the local game network remembers of its one player.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tombrelle {

struct LocalGameRecord {
    static constexpr int stepsToUnlock = 100;

    // A missing or damaged file gives an empty record.
    static LocalGameRecord load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    std::map<std::string, int> scores;           // by leaderboard
    std::map<std::string, int> achievementSteps; // by identifier
};

} // namespace tombrelle
