// Whole-file reading and writing for the baker. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tombrelle {

std::string readWholeFile(const std::filesystem::path& file);
void writeWholeFile(const std::filesystem::path& file, std::string_view content);

// The files at any depth below a folder, sorted. A missing folder has none.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);

} // namespace tombrelle
