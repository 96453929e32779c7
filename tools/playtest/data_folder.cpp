/*
 * Picks the folder on construction and deletes it on destruction if it was made here.
 */
#include "playtest/data_folder.hpp"

#include <cstdlib>

namespace tombrelle {

namespace {

std::filesystem::path makeTemporaryFolder() {
    // `mkdtemp` writes the final name over the X's, so `pattern` holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tombrelle-playtest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& given)
    : path(given.empty() ? makeTemporaryFolder() : given), isTemporary(given.empty()) {}

DataFolder::~DataFolder() {
    // With an error code `remove_all` reports a failure instead of throwing out of the destructor.
    if (std::error_code ignored; isTemporary)
        std::filesystem::remove_all(path, ignored);
}

} // namespace tombrelle
