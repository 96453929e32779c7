// The folders that tests read from and write to.
#pragma once

#include <filesystem>
#include <string_view>

namespace tombrelle::test {

// The baked assets.
std::filesystem::path resourceFolder();

// A fresh folder that is deleted, with all it holds, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

    // Writes a file below the folder, making the folders on its way, and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path root;
};

} // namespace tombrelle::test
