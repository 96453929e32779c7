/*
 * Centres a shape in a surface at the largest scale that fits, and maps surface pixels back to
 * content.
 */
#include "host/graphics/viewport.hpp"

#include <cmath>

namespace tombrelle {

Viewport Viewport::fitting(Size shape, Size surface) {
    // A shape of 2 by 3 on 800 by 600 scales by 200: 400 by 600, at x 200.
    const double scale = std::min(surface.width / shape.width, surface.height / shape.height);
    const int width = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
    return {static_cast<int>(surface.width - width) / 2, static_cast<int>(surface.height - height) / 2, width, height};
}

Point Viewport::toContent(Point pixel, const Bounds& view) const {
    return {view.xMin + (pixel.x - x) / width * view.width(), view.yMin + (pixel.y - y) / height * view.height()};
}

} // namespace tombrelle
