// What the fuzz targets share: the input as text, its parts, and the check that stops a run when a reader breaks one
// of its promises.
#pragma once

#include "support/folders.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tombrelle::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An input that stands for several files holds them one after the other, each ending at a line of "=====". The last
// ones may be missing, and come back empty.
std::vector<std::string_view> partsOf(std::string_view input, std::size_t count);

// A file of the baked assets, read once for the whole run: a target copies it beside the fuzzed one with `write`,
// which no timer signal of libFuzzer can interrupt half-way.
const std::string& assetText(const std::filesystem::path& relative);

// Whether a reader's error is one clear line that names the file at fault, in that folder or among the assets, and
// says what is wrong with it.
void holdsAClearError(const std::exception& error, const std::filesystem::path& folder);

// Prints what did not hold and aborts, which libFuzzer reports as a crash and keeps the input of.
void holds(bool condition, std::string_view promise);

} // namespace tombrelle::fuzz
