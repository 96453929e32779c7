// Finds the game's folders on a desktop.
#pragma once

#include "platform/folders.hpp"

#include <string_view>

namespace tombrelle {

// The XDG data folder's place for one device.
std::filesystem::path defaultDataFolder(std::string_view deviceName);

// `resources/` beside the executable or one level above it. Throws when there is none.
std::filesystem::path findResourceFolder();

// Makes whatever is missing below the data folder. Throws when it cannot.
Folders prepareFolders(const std::filesystem::path& dataFolder);

} // namespace tombrelle
