// Where a playtest keeps the game's files: in a given folder, or in a fresh one that is deleted afterwards.
#pragma once

#include <filesystem>

namespace tombrelle {

class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& given);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path path;

private:
    bool isTemporary;
};

} // namespace tombrelle
