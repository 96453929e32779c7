// Fits the content area onto a device's pixels, letter-box fashion: all of it shows and the rest becomes margins.
#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <vector>

namespace tombrelle {

// One resolution in which the pictures exist.
struct PictureVariant {
    std::string suffix;
    double fromPixelsPerUnit = 0;
    double scale = 1; // of its files against the plain ones
};

struct ContentSettings {
    Size size;
    std::vector<PictureVariant> variants{{}};
};

struct Screen {
    Screen(const ContentSettings& settings, int pixelWidth, int pixelHeight);

    Bounds bounds() const { return {x, y, x + width, y + height}; }
    Size size() const { return {width, height}; }

    int pixelWidth;
    int pixelHeight;
    double pixelsPerUnit;
    Size content;

    // All that is visible, margins included, in content units. `x` and `y` are its top-left corner: 0 or less.
    double width;
    double height;
    double x;
    double y;
    Point center;

    PictureVariant variant;
};

} // namespace tombrelle
