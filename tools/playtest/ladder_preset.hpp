// Lets a preset profile say how many challenges are done, although the game works that out from other values.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace tombrelle {

// Adds the position that goes with `lastCompletedChallengeIndex`, unless the profile names one itself.
nlohmann::json withLadderPosition(nlohmann::json profile, const std::filesystem::path& resourceFolder);

} // namespace tombrelle
