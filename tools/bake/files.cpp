/*
 * Reads and writes files whole and in binary, so bytes pass through unchanged, and lists a folder
 * tree by extension.
 */
#include "files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tombrelle {

namespace fs = std::filesystem;

std::string readWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeWholeFile(const fs::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    // A failed open fails here too. Without the flush, a full disk would show only in the
    // destructor, which reports nothing.
    if (!(stream << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting keeps fingerprints and joined sources the
    // same from one bake to the next.
    std::ranges::sort(files);
    return files;
}

} // namespace tombrelle
