/*
 * Makes a new folder with a unique name under the system's temporary directory, and removes it
 * with the object.
 */
#include "support/folders.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tombrelle::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tombrelle-test-XXXXXX";
    // Writes the name it chose over the six X's in place, so the pattern is kept in a string that
    // can change.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    root = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::path file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace tombrelle::test
