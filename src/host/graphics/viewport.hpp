// The rectangle of a window that shows the game, and the way from its pixels back to content coordinates.
#pragma once

#include "engine/geometry.hpp"

namespace tombrelle {

struct Viewport {
    // The largest rectangle of that shape in the middle of a surface.
    static Viewport fitting(Size shape, Size surface);

    // Where a point of the surface lies in the view that fills this viewport.
    Point toContent(Point pixel, const Bounds& view) const;

    bool operator==(const Viewport&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace tombrelle
