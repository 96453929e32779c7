// Reads a skeleton from a file that may come from anywhere. assets/README.md gives the format.
#pragma once

#include "engine/effects/skeleton_data.hpp"

#include <filesystem>

namespace tombrelle {

// Throws a ResourceError when the file is missing or malformed, or names a picture outside its folder.
SkeletonData readSkeletonData(const std::filesystem::path& file);

} // namespace tombrelle
