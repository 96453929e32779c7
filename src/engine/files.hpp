// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

// Whether a name from outside can be joined to a folder without leading anywhere else.
bool isPlainFileName(std::string_view name);

std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes aside and then renames, so that the name never stands for half a file. Answers whether it worked.
bool writeFile(const std::filesystem::path& file, std::string_view content);

} // namespace tombrelle
