/*
 * Finds the resources from the executable's own location and the data folder from the environment,
 * then makes the folders that the game writes to. Failures are thrown with the folder's name.
 */
#include "host/host_folders.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

fs::path folderFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    // A relative path counts as unset, as the XDG rules ask.
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path made(const fs::path& folder) {
    std::error_code error;
    // Folders that already exist are no error.
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
    return fs::absolute(folder);
}

} // namespace

fs::path defaultDataFolder(std::string_view deviceName) {
    fs::path dataHome = folderFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty())
        dataHome = folderFromEnvironment("HOME") / ".local/share";
    return dataHome / "tombrelle" / deviceName;
}

fs::path findResourceFolder() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {beside, beside.parent_path()})
        if (fs::is_directory(folder / "resources"))
            return folder / "resources";
    throw std::runtime_error("there is no resources folder in " + beside.string());
}

Folders prepareFolders(const fs::path& dataFolder) {
    // The braces evaluate in order, so missing resources throw before any folder is made.
    return {findResourceFolder(), made(dataFolder / "documents"), made(dataFolder / "caches")};
}

} // namespace tombrelle
