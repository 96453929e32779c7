// The smaller copies of a picture that the graphics card reads when it draws the picture shrunk.
#pragma once

#include "engine/render/bitmap.hpp"

namespace tombrelle {

// The next level down from RGBA pixels: half as wide and half as high, rounded down, and never below one pixel. Each
// pixel is what a bilinear sample at its centre reads from the level above, which is the mean of four pixels where the
// sides are even. The software rasteriser takes far longer to make these itself, since it compiles a shader for each
// kind of picture on the way.
Bitmap halved(const std::uint8_t* pixels, int width, int height);
inline Bitmap halved(const Bitmap& level) {
    return halved(level.pixels.data(), level.width, level.height);
}

} // namespace tombrelle
