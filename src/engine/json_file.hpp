// Reads a JSON resource into a struct, turning whatever goes wrong into one error that names the file.
#pragma once

#include "engine/failure.hpp"
#include "engine/files.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

// `convert` is given the decoded file, and may throw any standard exception to reject it.
template <typename Convert>
auto readJsonFile(const std::filesystem::path& file, const Convert& convert) {
    const std::optional<std::string> text = readFile(file);
    if (!text)
        throw ResourceError(file, "cannot be read");
    try {
        return convert(nlohmann::json::parse(*text));
    } catch (const ResourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw ResourceError(file, error.what());
    }
}

} // namespace tombrelle
