// A piece of a texture with a size in content units: a whole file, a frame of a sheet or a capture.
#pragma once

#include "engine/geometry.hpp"

#include <memory>
#include <string_view>

namespace tombrelle {

class Texture;

struct Picture {
    explicit operator bool() const { return texture != nullptr; }

    std::shared_ptr<Texture> texture;
    Size size;
    Bounds area{0, 0, 1, 1};    // of the texture, as shares of it
    Bounds covered{0, 0, 1, 1}; // the part of `size` that the area fills; less than all when a frame was trimmed
    std::string_view name;      // its frame or file name, kept by the library
};

} // namespace tombrelle
