// What a game network knows of one of the player's achievements.
#pragma once

#include <optional>
#include <string>

namespace tombrelle {

struct NetworkAchievement {
    std::string identifier;
    bool isCompleted = false;
    std::optional<int> currentSteps;
    std::optional<int> percentComplete;

    bool operator==(const NetworkAchievement&) const = default;
};

} // namespace tombrelle
