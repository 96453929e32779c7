// Where the game's files live. All three folders exist.
#pragma once

#include <filesystem>

namespace tombrelle {

struct Folders {
    std::filesystem::path resources; // read-only
    std::filesystem::path documents; // the player's own files
    std::filesystem::path caches;    // the system may empty it between launches
};

} // namespace tombrelle
