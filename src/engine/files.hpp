// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes aside and then renames, so that the name never stands for half a file. Answers whether it worked.
bool writeFile(const std::filesystem::path& file, std::string_view content);

} // namespace tombrelle
